#include "help_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace korvadel {

namespace {
constexpr std::size_t kLineWidth = 79;
constexpr std::size_t kMeaningIndent = 7;

// The exit codes of the console itself, whatever the dialogue.
constexpr std::array<ExitCode, 3> kConsoleExitCodes = {{
    {1, "the chosen device is not available, or --help or --version could not write its text"},
    {2, "a usage error: an unknown option or an unexpected argument"},
    {255,
     "a break key, or the window was closed (also by SIGHUP or SIGTERM, and in the stream "
     "by the end of input)"},
}};

constexpr char kOptions[] =
    "Options:\n"
    "  --window     show the console in a desktop window of its own\n"
    "  --terminal   show the console full screen in this terminal\n"
    "  --stream     keys from standard input, the screen's rows to standard output,\n"
    "               a run-time error to standard error (for scripts)\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "  --           end the options; nothing may follow, as there are no operands\n"
    "Without an option the terminal is used when standard input and output are both\n"
    "terminals, the stream otherwise.\n";

constexpr char kKeys[] =
    "Keys: Enter ends a line, Backspace takes back the last character typed.\n"
    "In the terminal:\n"
    "  Ctrl+C                  break: the dialogue stops until the window is closed\n"
    "  Ctrl+Q or Alt+F4        closes the window\n"
    "  arrows, Page Up/Down, Home, End\n"
    "                          move the view when the terminal is under 80 x 25\n"
    "  Enter, Space or OK      closes the run-time error box\n"
    "In the window:\n"
    "  Ctrl+C or Ctrl+Break    break: the dialogue stops until the window is closed\n"
    "  the Close button        closes the window (Escape does not)\n"
    "  arrows, Page Up/Down, Home, End\n"
    "                          scroll the view when the window is under 80 x 25\n"
    "  Enter, Escape or OK     closes the run-time error box\n"
    "In the stream: the byte 0x03 (Ctrl+C) is a break key, and end of input closes\n"
    "the window. In every device SIGINT is a break key; SIGHUP and SIGTERM close the\n"
    "window.\n";

struct ExitCodeMeaning {
  int code;
  std::string meaning;
};

// The program's exit codes and the console's, in order; a code that both give is one entry with
// both meanings.
std::vector<ExitCodeMeaning> AllExitCodes(const ProgramInfo& program) {
  std::vector<ExitCode> codes(program.exitCodes.begin(), program.exitCodes.end());
  codes.insert(codes.end(), kConsoleExitCodes.begin(), kConsoleExitCodes.end());
  std::stable_sort(codes.begin(), codes.end(),
                   [](const ExitCode& a, const ExitCode& b) { return a.code < b.code; });
  std::vector<ExitCodeMeaning> merged;
  for (const ExitCode& exitCode : codes) {
    if (!merged.empty() && merged.back().code == exitCode.code) {
      merged.back().meaning += std::string("; ") + exitCode.meaning;
    } else {
      merged.push_back({exitCode.code, exitCode.meaning});
    }
  }
  return merged;
}

// The code right-aligned in its column, the meaning's words wrapped under each other.
std::string ExitCodeLines(const ExitCodeMeaning& exitCode) {
  const std::string code = std::to_string(exitCode.code);
  std::string line = std::string(kMeaningIndent - 2 - code.size(), ' ') + code + "  ";
  std::string text;
  const std::string& meaning = exitCode.meaning;
  std::size_t start = 0;
  while (start < meaning.size()) {
    std::size_t end = meaning.find(' ', start);
    if (end == std::string::npos) end = meaning.size();
    const std::string word = meaning.substr(start, end - start);
    if (line.size() > kMeaningIndent && line.size() + 1 + word.size() > kLineWidth) {
      text += line + "\n";
      line = std::string(kMeaningIndent, ' ');
    } else if (line.size() > kMeaningIndent) {
      line += ' ';
    }
    line += word;
    start = end + 1;
  }
  return text + line + "\n";
}
}  // namespace

std::string HelpText(const ProgramInfo& program) {
  const std::string name = program.name;
  std::string text = "Usage: " + name + " [--window | --terminal | --stream] [--]\n" +
                     "  or:  " + name + " --help | --version\n" + name + " - " + program.summary +
                     "\n\n" + program.description + "\n" + kOptions + "\n" + kKeys +
                     "\nExit status:\n";
  for (const ExitCodeMeaning& exitCode : AllExitCodes(program)) text += ExitCodeLines(exitCode);
  return text;
}

std::string VersionText(const ProgramInfo& program) {
  return std::string(program.name) + " (Korvadel Creations) " + program.version +
         "\n"
         "Copyright (C) 2026 Korvadel Creations\n"
         "License MIT: <https://opensource.org/licenses/MIT>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace korvadel

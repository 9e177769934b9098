#include "help_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "key_labels.h"

namespace korvadel {

namespace {
constexpr std::size_t kLineWidth = 79;
constexpr std::size_t kExitMeaningIndent = 7;
constexpr std::size_t kKeyMeaningIndent = 26;

// The exit codes of the console itself, whatever the dialogue.
constexpr std::array<ExitCode, 4> kConsoleExitCodes = {{
    {1, "the chosen device is not available, or --help or --version could not write its text"},
    {2, "a usage error: an unknown option or an unexpected argument"},
    {74,
     "the output could not be written or the input could not be read, however the run was "
     "going to end; the reason is on standard error"},
    {255,
     "the window was closed (Ctrl+Q, Alt+F4, its Close button, the terminal going away, "
     "SIGHUP or SIGTERM; in the stream the end of input), also after a break key"},
}};

constexpr char kOptions[] =
    "Options:\n"
    "  --window     show the console in a desktop window of its own\n"
    "  --terminal   show the console full screen in this terminal\n"
    "  --stream     keys from standard input, the screen's rows to standard output,\n"
    "               a run-time error to standard error (for scripts)\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "  --           end the options; nothing may follow, as there are no operands\n"
    "Without an option the terminal is used when standard input and output are both\n"
    "terminals, the stream otherwise. The terminal draws in UTF-8: in the user's\n"
    "locale, or in C.UTF-8 when no locale is set (LC_ALL, LC_CTYPE, LANG) or it is C\n"
    "or POSIX. A locale of another charset gets the stream instead (with --terminal,\n"
    "exit code 1).\n"
    "The window is the GTK one on a Wayland session (WAYLAND_DISPLAY set), and under\n"
    "X11 (DISPLAY) the lighter FLTK one, or GTK when the desktop's accessibility is\n"
    "on, as a screen reader needs; either where the other is not installed.\n"
    "KORVADEL_WINDOW=gtk or KORVADEL_WINDOW=fltk chooses one. Without a display, or\n"
    "without the window chosen, --window exits with 1.\n";

constexpr char kTerminalNotes[] =
    "When the terminal has a row below the 80 x 25 screen, that row says how to\n"
    "close and how to scroll; without one, a break shows it over the last row for a\n"
    "few seconds. After a stop from outside (SIGSTOP), fg takes the terminal again.\n"
    "When the program ends, the final screen's rows stay on the terminal's normal\n"
    "screen, to read and scroll back to.\n";

// `label` and then `text` wrapped in words under each other from column `indent`; a label too
// wide for that column has a line of its own.
std::string Wrapped(const std::string& label, std::size_t indent, const std::string& text) {
  std::string lines;
  std::string line = label;
  // At least two spaces must part label and text. With indent 26 a label of 24 characters still
  // shares the first line, one of 25 does not.
  if (line.size() + 2 > indent) {
    lines = line + "\n";
    line.clear();
  }
  // Pads the label, or the emptied line, to the text column; after the test above this never cuts
  // a label short.
  line.resize(indent, ' ');
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // Only a line that already holds a word is broken, so a word too long for the room goes out
    // whole, not after an empty line. From 70 characters a word of 8 still fits (70 + 1 + 8 = 79),
    // one of 9 moves down.
    if (line.size() > indent && line.size() + 1 + word.size() > kLineWidth) {
      lines += line + "\n";
      line = std::string(indent, ' ');
    } else if (line.size() > indent) {
      line += ' ';
    }
    line += word;
    start = end + 1;
  }
  return lines + line + "\n";
}

// The heading, then each key row of the console's table that holds for exactly `devices`.
std::string KeyLines(const char* heading, const KeyDevices& devices) {
  std::string text = std::string(heading) + "\n";
  for (const KeyLabel& row : KeyLabels()) {
    // The sets must be equal, not just overlap, so a key for both window and terminal stands in
    // the shared section and is not repeated under either.
    if (row.devices == devices)
      text += Wrapped(std::string("  ") + row.keys, kKeyMeaningIndent, row.does);
  }
  return text;
}

std::string KeysText() {
  return KeyLines("Keys, the same in the window and in the terminal:",
                  {.window = true, .terminal = true}) +
         KeyLines("In the window also:", {.window = true}) +
         KeyLines("In the terminal also:", {.terminal = true}) + kTerminalNotes +
         KeyLines("In the stream, keys are the bytes of standard input:", {.stream = true}) +
         "In every device " + kSignalMeanings + "\n";
}

struct ExitCodeMeaning {
  int code;
  std::string meaning;
};

// The program's exit codes and the console's, in order; a code that both give is one entry with
// both meanings.
std::vector<ExitCodeMeaning> AllExitCodes(const ProgramInfo& program) {
  // The program's codes go in first: the stable sort keeps that order among equal codes, so its
  // own meaning comes before the console's.
  std::vector<ExitCode> codes(program.exitCodes.begin(), program.exitCodes.end());
  codes.insert(codes.end(), kConsoleExitCodes.begin(), kConsoleExitCodes.end());
  std::stable_sort(codes.begin(), codes.end(),
                   [](const ExitCode& a, const ExitCode& b) { return a.code < b.code; });
  std::vector<ExitCodeMeaning> merged;
  for (const ExitCode& exitCode : codes) {
    // Equal codes are neighbours after the sort, so looking at the last entry is enough. A
    // program's 1 with "no data" becomes "no data; the chosen device is not available, ...".
    if (!merged.empty() && merged.back().code == exitCode.code) {
      merged.back().meaning += std::string("; ") + exitCode.meaning;
    } else {
      merged.push_back({exitCode.code, exitCode.meaning});
    }
  }
  return merged;
}

// The code right-aligned in its column, the meaning beside it.
std::string ExitCodeLines(const ExitCodeMeaning& exitCode) {
  const std::string code = std::to_string(exitCode.code);
  // Code 74 gets three spaces before it (7 - 2 - 2) and so ends in the fifth column. The
  // subtraction is unsigned, so a code may have at most five characters.
  return Wrapped(std::string(kExitMeaningIndent - 2 - code.size(), ' ') + code, kExitMeaningIndent,
                 exitCode.meaning);
}
}  // namespace

std::string HelpText(const ProgramInfo& program) {
  const std::string name = program.name;
  std::string text = "Usage: " + name + " [--window | --terminal | --stream] [--]\n" +
                     "  or:  " + name + " -h | --help | --version\n" + name + " - " +
                     program.summary + "\n\n" + program.description + "\n" + kOptions + "\n" +
                     KeysText() + "\nExit status:\n";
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

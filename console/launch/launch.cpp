#include "launch.h"

#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "open_device.h"
#include "options.h"
#include "program_file.h"
#include "shown_text.h"
#include "standard_descriptors.h"
#include "write_all.h"

namespace korvadel {

namespace {
constexpr int kUsageErrorExitCode = 2;
constexpr int kNoDeviceExitCode = 1;
constexpr int kTextNotWrittenExitCode = 1;  // --help or --version could not say it

std::string HelpText(const ProgramInfo& program) {
  const std::string name = program.name;
  return "Usage: " + name + " [--window | --terminal | --stream]\n" + name + ": " +
         program.summary +
         ", by Korvadel Creations.\n"
         "\n"
         "  --window     show the console in a desktop window of its own\n"
         "  --terminal   show the console full screen in this terminal\n"
         "  --stream     read keys from standard input, write the screen's rows to standard\n"
         "               output and a run-time error to standard error (for scripts)\n"
         "  --help       show this help and exit\n"
         "  --version    show the version and exit\n"
         "\n"
         "Without an option the terminal is used when standard input and output are both\n"
         "terminals, the stream otherwise.\n"
         "\n"
         "Exit codes: 0 ended at the exit prompt, 1 the device is not available, 2 usage error,\n"
         "106 a number that cannot be read, 200 division by zero, 205 floating-point overflow,\n"
         "255 a break key (Ctrl+C) or the window closed (end of input for the stream).\n" +
         program.ownExitCodes;
}

// The caption until the program sets one: the program file's full path.
std::string ProgramPath(const char* argv0) {
  std::string path = ProgramFile();
  if (path.empty() && argv0 != nullptr) path = argv0;
  return path;
}

}  // namespace

int RunConsoleProgram(int argc, char** argv, const ProgramInfo& program, Dialogue dialogue) {
  OpenClosedStandardDescriptors();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const Options options = ParseOptions(arguments);
  const std::string name = program.name;
  switch (options.action) {
    case Options::Action::kUsageError:
      WriteAll(STDERR_FILENO,
               name + ": " + ShownText(options.error) + "; see '" + name + " --help'\n");
      return kUsageErrorExitCode;
    case Options::Action::kHelp:
      return WriteAll(STDOUT_FILENO, HelpText(program)) == 0 ? 0 : kTextNotWrittenExitCode;
    case Options::Action::kVersion:
      return WriteAll(STDOUT_FILENO, name + " " + program.version + " (Korvadel Creations)\n") == 0
                 ? 0
                 : kTextNotWrittenExitCode;
    case Options::Action::kRun:
      break;
  }

  const OpenedDevice opened = OpenDevice(options.device, program);
  if (!opened.device) {
    WriteAll(STDERR_FILENO, name + ": " + opened.whyNot + "\n");
    return kNoDeviceExitCode;
  }
  Console console(*opened.device, ProgramPath(argc > 0 ? argv[0] : nullptr));
  const int exitCode = console.Run(dialogue);
  if (const std::string_view failure = opened.device->OutputFailure(); !failure.empty()) {
    WriteAll(STDERR_FILENO, name + ": " + std::string(failure) + "\n");
  }
  return exitCode;
}

}  // namespace korvadel

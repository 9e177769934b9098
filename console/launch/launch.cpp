#include "launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "help_text.h"
#include "open_device.h"
#include "options.h"
#include "program_file.h"
#include "write_all.h"

namespace korvadel {

namespace {
constexpr int kUsageErrorExitCode = 2;
constexpr int kNoDeviceExitCode = 1;
constexpr int kWriteErrorExitCode = 1;

// --help and --version: exit 1 with the reason when the text could not be written.
int WriteInformation(const std::string& name, const std::string& text) {
  errno = 0;
  if (WriteAll(STDOUT_FILENO, text)) return 0;
  const std::string reason = errno != 0 ? std::strerror(errno) : "nothing was written";
  WriteAll(STDERR_FILENO, name + ": write error: " + reason + "\n");
  return kWriteErrorExitCode;
}

// The caption until the program sets one: the program file's full path.
std::string ProgramPath(const char* argv0) {
  std::string path = ProgramFile();
  if (path.empty() && argv0 != nullptr) path = argv0;
  return path;
}

}  // namespace

int RunConsoleProgram(int argc, char** argv, const ProgramInfo& program, Dialogue dialogue) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const Options options = ParseOptions(arguments);
  const std::string name = program.name;
  switch (options.action) {
    case Options::Action::kUsageError:
      WriteAll(STDERR_FILENO, name + ": " + options.error + "; see '" + name + " --help'\n");
      return kUsageErrorExitCode;
    case Options::Action::kHelp:
      return WriteInformation(name, HelpText(program));
    case Options::Action::kVersion:
      return WriteInformation(name, VersionText(program));
    case Options::Action::kRun:
      break;
  }

  const OpenedDevice opened = OpenDevice(options.device, program);
  if (!opened.device) {
    WriteAll(STDERR_FILENO, name + ": " + opened.whyNot + "\n");
    return kNoDeviceExitCode;
  }
  Console console(*opened.device, ProgramPath(argc > 0 ? argv[0] : nullptr));
  return console.Run(dialogue);
}

}  // namespace korvadel

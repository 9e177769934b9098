#include "launch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "help_text.h"
#include "open_device.h"
#include "options.h"
#include "plugin_loader.h"
#include "shown_text.h"
#include "write_all.h"

namespace korvadel {

namespace {
constexpr int kUsageErrorExitCode = 2;
constexpr int kNoDeviceExitCode = 1;
constexpr int kTextNotWrittenExitCode = 1;  // --help or --version could not say it

// Gives standard input, output and error a descriptor each when the program was started with one
// closed, so that no descriptor the program opens takes their number. Each is /dev/null opened
// for reading: a closed input then reads as its end, and a write to a closed output or error
// fails as it would have (EBADF), so that lost output is still reported.
void OpenClosedStandardDescriptors() {
  // One poll tells all three: a closed descriptor is POLLNVAL.
  pollfd fds[] = {{STDIN_FILENO, 0, 0}, {STDOUT_FILENO, 0, 0}, {STDERR_FILENO, 0, 0}};
  if (poll(fds, 3, 0) < 0) return;
  // In order: each open takes the lowest free number, the one just found closed.
  for (const pollfd& fd : fds) {
    if ((fd.revents & POLLNVAL) != 0) open("/dev/null", O_RDONLY);
  }
}

// --help and --version: exit 1 with the reason when the text could not be written.
int WriteInformation(const std::string& name, const std::string& text) {
  const int error = WriteAll(STDOUT_FILENO, text);
  if (error == 0) return 0;
  WriteAll(STDERR_FILENO, name + ": cannot write the output: " + std::strerror(error) + "\n");
  return kTextNotWrittenExitCode;
}

// The caption until the program sets one: the program file's full path.
std::string ProgramFilePath(const char* argv0) {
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
               name + ": " + EscapedOutsideText(options.error) + "; see '" + name + " --help'\n");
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
    // A reason may hold a file's name, the loader's message or a variable's value.
    WriteAll(STDERR_FILENO, name + ": " + EscapedOutsideText(opened.whyNot) + "\n");
    return kNoDeviceExitCode;
  }
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  Console console(*opened.device, [argv0] { return ProgramFilePath(argv0); });
  const auto reported = [&](int exitCode) {
    if (const std::string_view failure = opened.device->OutputFailure(); !failure.empty()) {
      WriteAll(STDERR_FILENO, name + ": " + std::string(failure) + "\n");
    }
    return exitCode;
  };
  return reported(console.Run(dialogue, [&](int exitCode) { std::exit(reported(exitCode)); }));
}

}  // namespace korvadel

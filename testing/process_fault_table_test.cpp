// What a user or a script can do to a program's descriptors, signals and plugin: each case ends
// as it should, says why on standard error, and never hangs (the runner's time-out would show).
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "program_runner.h"

namespace korvadel {
namespace {

using ::testing::MatchesRegex;

const std::string kReckonRun = "A\n12\n30\n\n";

void OpenOn(int fd, const char* path, int flags) {
  const int opened = open(path, flags);
  dup2(opened, fd);
  close(opened);
}

// A pipe whose reader reads nothing and that is full: a write to it waits.
struct FullPipe {
  int fds[2];
  FullPipe() {
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe");
    const std::string block(4096, 'x');
    while (write(fds[1], block.data(), block.size()) > 0) {
    }
    fcntl(fds[1], F_SETFL, 0);
  }
  ~FullPipe() {
    close(fds[0]);
    close(fds[1]);
  }
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Polls until the program sleeps in a wait for a descriptor: its output, when that is full; for
// as long as the runner's waits.
bool WaitsInPoll(int pid) {
  for (int step = 0; step < 3000; ++step) {
    std::istringstream syscall(ReadFile("/proc/" + std::to_string(pid) + "/syscall"));
    long number = -1;
    syscall >> number;
#ifdef SYS_poll
    if (number == SYS_poll) return true;
#endif
    if (number == SYS_ppoll) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// What a failed upgrade or a hostile hand leaves in a plugin's place.
enum class BadPlugin { kTruncated, kNamedPipe, kDirectory };

// A tree of its own, bin/ and lib/korvadel/, with a copy of reckon and a bad plugin. The tree's
// name holds an escape sequence, which no reason may pass on to the terminal.
struct TreeWithBadPlugin {
  std::filesystem::path root;
  std::string program;
  TreeWithBadPlugin(const std::string& plugin, BadPlugin bad) {
    char directory[] = "/tmp/krv-\033]2;owned\007-XXXXXX";
    root = mkdtemp(directory);
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / PLUGIN_DIR);
    program = (root / "bin" / "reckon").string();
    std::filesystem::copy_file(RECKON_PATH, program);
    const std::filesystem::path copy = root / PLUGIN_DIR / std::filesystem::path(plugin).filename();
    switch (bad) {
      case BadPlugin::kTruncated:
        std::filesystem::copy_file(plugin, copy);
        std::filesystem::resize_file(copy, std::filesystem::file_size(copy) / 2);
        break;
      case BadPlugin::kNamedPipe:
        mkfifo(copy.c_str(), 0600);
        break;
      case BadPlugin::kDirectory:
        std::filesystem::create_directory(copy);
        break;
    }
  }
  ~TreeWithBadPlugin() { std::filesystem::remove_all(root); }
  // The tree's name as a reason shows it, its control characters escaped.
  std::string Shown() const {
    std::string shown = root.string();
    shown.replace(shown.find('\033'), 1, "\\033");
    shown.replace(shown.find('\007'), 1, "\\007");
    return shown;
  }
};

struct FaultCase {
  const char* what;
  std::vector<std::string> arguments;
  std::function<void()> inChild;
  std::string input;
  int exitCode;
  std::string err;  // a regular expression for all of standard error
};

TEST(ProcessFaultTableTest, EachFaultEndsTheRunAsItShould) {
  const std::vector<FaultCase> cases = {
      {"standard input closed", {}, [] { close(STDIN_FILENO); }, "", 255, ""},
      {"standard input on /dev/null",
       {},
       [] { OpenOn(STDIN_FILENO, "/dev/null", O_RDONLY); },
       "",
       255,
       ""},
      {"output on a full disk",
       {},
       [] { OpenOn(STDOUT_FILENO, "/dev/full", O_WRONLY); },
       kReckonRun,
       74,
       "reckon: cannot write the output: No space left on device\n"},
      {"output closed",
       {},
       [] { close(STDOUT_FILENO); },
       kReckonRun,
       74,
       "reckon: cannot write the output: Bad file descriptor\n"},
      {"output and input closed",
       {},
       [] {
         close(STDIN_FILENO);
         close(STDOUT_FILENO);
       },
       "",
       74,
       "reckon: cannot write the output: Bad file descriptor\n"},
      {"standard input a directory: a read error, not the end of input",
       {},
       [] { OpenOn(STDIN_FILENO, "/", O_RDONLY); },
       "",
       74,
       "reckon: cannot read the input: Is a directory\n"},
      {"a run-time error with standard error closed keeps its number",
       {},
       [] { close(STDERR_FILENO); },
       "A\nx\n",
       106,
       ""},
      {"--help on a full disk",
       {"--help"},
       [] { OpenOn(STDOUT_FILENO, "/dev/full", O_WRONLY); },
       "",
       1,
       "reckon: cannot write the output: No space left on device\n"},
      {"--version with output closed",
       {"--version"},
       [] { close(STDOUT_FILENO); },
       "",
       1,
       "reckon: cannot write the output: Bad file descriptor\n"},
      {"a usage error shows control characters escaped",
       {"--\x1b]2;owned\x07\x7f"},
       {},
       "",
       2,
       "reckon: unknown option '--\\\\033]2;owned\\\\007\\\\177'; see 'reckon --help'\n"},
  };
  for (const FaultCase& c : cases) {
    const ProgramResult result = RunProgram(RECKON_PATH, c.input, c.arguments, c.inChild);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
    EXPECT_THAT(result.err, MatchesRegex(c.err)) << c.what;
  }
}

TEST(ProcessFaultTableTest, SignalsAreHeardWhileOutputWaitsAndStayIgnoredWhenIgnored) {
  struct SignalCase {
    const char* what;
    bool outputBlocked;
    bool sigintIgnored;
    int signal;
    int exitCode;
    std::string out;
  };
  const std::string reckonOut = RunProgram(RECKON_PATH, kReckonRun).out;
  const std::vector<SignalCase> cases = {
      {"SIGTERM while output waits", true, false, SIGTERM, 255, ""},
      {"SIGHUP while output waits", true, false, SIGHUP, 255, ""},
      {"SIGINT while output waits, then end of input", true, false, SIGINT, 255, ""},
      {"SIGINT ignored on entry", false, true, SIGINT, 0, reckonOut},
  };
  for (const SignalCase& c : cases) {
    FullPipe full;
    RunningProgram program(RECKON_PATH, {}, [&] {
      if (c.outputBlocked) dup2(full.fds[1], STDOUT_FILENO);
      if (c.sigintIgnored) signal(SIGINT, SIG_IGN);
    });
    if (c.outputBlocked) {
      ASSERT_TRUE(WaitsInPoll(program.Pid())) << c.what << ": it never waited in poll()";
    } else {
      ASSERT_TRUE(program.WaitForOutput("What do you want to do?")) << c.what;
    }
    program.Signal(c.signal);
    program.Send(kReckonRun);
    const ProgramResult result = program.Finish();
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(result.out, c.out) << c.what;
    EXPECT_EQ(result.err, "") << c.what;
  }
}

// Refused before it is loaded, without waiting, naming its file and why.
TEST(ProcessFaultTableTest, ABadPluginIsRefusedNamingItsFile) {
  struct PluginCase {
    std::string option;
    std::string plugin;
    std::vector<std::string> environment;
  };
  std::vector<PluginCase> cases = {{"--terminal", TERMINAL_PLUGIN, {}}};
#ifdef WINDOW_PLUGIN
  cases.push_back({"--window", WINDOW_PLUGIN, {"DISPLAY=:99", "KORVADEL_WINDOW=fltk"}});
#endif
  const std::vector<std::pair<BadPlugin, std::string>> bads = {
      {BadPlugin::kTruncated, "damaged: .*"},
      {BadPlugin::kNamedPipe, "a named pipe, not a regular file"},
      {BadPlugin::kDirectory, "a directory, not a regular file"},
  };
  for (const PluginCase& c : cases) {
    for (const auto& [bad, why] : bads) {
      const TreeWithBadPlugin tree(c.plugin, bad);
      const std::string file = std::filesystem::path(c.plugin).filename().string();
      const ProgramResult result = RunProgram(tree.program, kReckonRun, {c.option}, [&] {
        for (const std::string& variable : c.environment) {
          putenv(const_cast<char*>(variable.c_str()));
        }
      });
      EXPECT_EQ(result.exitCode, 1) << c.option << " " << why;
      // The tree's name, escaped, holds no character a regular expression would read.
      EXPECT_THAT(result.err, MatchesRegex("reckon: the (terminal|FLTK window) device cannot be "
                                           "loaded: .*/" PLUGIN_DIR "/" +
                                           file + ": " + why + "\n"))
          << c.option << " " << why;
      EXPECT_EQ(result.err.find('\033'), std::string::npos) << c.option << " " << why;
      EXPECT_NE(result.err.find(tree.Shown()), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "") << c.option;
    }
  }
}

// The rest of the input is the next reader's, from a file or a pipe, whatever ends the lines,
// also after a line long enough to be taken from a file's block in runs.
TEST(ProcessFaultTableTest, TheInputAfterTheLastLineIsLeftForTheNextReader) {
  const std::vector<std::string> lineEnds = {"\n", "\r\n", "\r"};
  const std::vector<std::vector<std::string>> dialogues = {
      {"A", "12", "30", ""}, {"A", "12" + std::string(100000, ' '), "30", ""}};
  for (const std::vector<std::string>& lines : dialogues) {
    for (const std::string& end : lineEnds) {
      std::string input;
      for (const std::string& line : lines) input += line + end;
      input += "rest\n";
      char path[] = "/tmp/krv-input-XXXXXX";
      const int fd = mkstemp(path);
      ASSERT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
      close(fd);
      const std::string fromFile = "{ \"$0\" >/dev/null; cat; } <" + std::string(path);
      const std::string fromPipe = "cat " + std::string(path) + " | { \"$0\" >/dev/null; cat; }";
      // The pipe holds a part of the input when it is looked at: the second line up to its first
      // line-end byte, the CR of a CR LF.
      const std::size_t part = input.find(end, input.find(end) + 1) + 1;
      const std::string inParts = "{ head -c " + std::to_string(part) + "; sleep 0.2; cat; } <" +
                                  path + " | { \"$0\" >/dev/null; cat; }";
      for (const std::string& script : {fromFile, fromPipe, inParts}) {
        const ProgramResult result = RunProgram("/bin/sh", "", {"-c", script, RECKON_PATH});
        EXPECT_EQ(result.out, "rest\n") << script << testing::PrintToString(end);
        EXPECT_EQ(result.exitCode, 0) << script;
      }
      unlink(path);
    }
  }
}

#ifndef KRV_SANITIZED  // the sanitizers' own start-up makes calls of its own
// The system calls a run costs, counted by strace: a whole dialogue, and a long line, from a pipe
// by the part of a line that waits, from a file in blocks.
int SystemCalls(const std::string& shellInput, const std::string& input, const std::string& kind) {
  char path[] = "/tmp/krv-strace-XXXXXX";
  close(mkstemp(path));
  const std::string script = shellInput + " strace -f -c -o " + path + " \"$0\" >/dev/null";
  RunProgram("/bin/sh", input, {"-c", script, RECKON_PATH});
  std::istringstream counts(ReadFile(path));
  unlink(path);
  // % time, seconds, usecs/call, calls, errors if any, and the call's name.
  for (std::string line; std::getline(counts, line);) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    if (words.size() >= 5 && words.back() == kind) return std::stoi(words[3]);
  }
  return 0;
}

// A file that holds `text` while it lives.
struct FileHolding {
  char path[32] = "/tmp/krv-input-XXXXXX";
  explicit FileHolding(const std::string& text) {
    const int fd = mkstemp(path);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      throw std::runtime_error("cannot write a file");
    }
    close(fd);
  }
  ~FileHolding() { unlink(path); }
  std::string AsInput() const { return std::string("exec <") + path + ";"; }
};

TEST(StreamCostTest, SystemCallsAreCountedByTheLinesNotTheirBytes) {
  // From a pipe: its own pipe, a look and a read of the copy, then one read a line (four); the
  // file's one read and one seek are not needed.
  const FileHolding dialogue(kReckonRun);
  EXPECT_LE(SystemCalls("", kReckonRun, "total"), SystemCalls(dialogue.AsInput(), "", "total") + 5)
      << "a whole dialogue";
  const std::string longLine = "A\n" + std::string(1 << 20, '7') + "\n";
  EXPECT_LE(SystemCalls("", longLine, "total"), 5000) << "a 1 MB line from a pipe";
  const FileHolding longFile(longLine);
  EXPECT_LE(SystemCalls(longFile.AsInput(), "", "read"), 30) << "blocks from a file";
}
#endif

}  // namespace
}  // namespace korvadel

// What a user or a script can do to a program's descriptors, signals and plugin: each case ends
// as it should, says why on standard error, and never hangs (the runner's time-out would show).
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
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

// Standard input on a socket of messages of `type` that holds a whole dialogue, its other end
// left open: no end of input ever comes.
void InputOnMessageSocket(int type) {
  int fds[2];
  if (socketpair(AF_UNIX, type, 0, fds) != 0) return;
  (void)!send(fds[1], "T\n98.6\n\n", 9, 0);
  dup2(fds[0], STDIN_FILENO);
  close(fds[0]);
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

// A tree of its own, bin/ and lib/korvadel/, with a copy of reckon, where each case leaves its
// plugin. The tree's name holds an escape sequence, which no reason may pass on to the terminal.
struct PluginTree {
  std::filesystem::path root;
  std::filesystem::path folder;  // the plugins' folder
  std::string program;
  PluginTree() {
    char directory[] = "/tmp/krv-\033]2;owned\007-XXXXXX";
    root = mkdtemp(directory);
    folder = root / PLUGIN_DIR;
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(folder);
    // Safe whatever the umask: only the cases make a place unsafe.
    for (const std::filesystem::path& made : {folder.parent_path(), folder}) MakeSafe(made);
    program = (root / "bin" / "reckon").string();
    std::filesystem::copy_file(RECKON_PATH, program);
  }
  ~PluginTree() { std::filesystem::remove_all(root); }
  PluginTree(const PluginTree&) = delete;
  PluginTree& operator=(const PluginTree&) = delete;
  static void MakeSafe(const std::filesystem::path& made) {
    std::filesystem::permissions(made, std::filesystem::perms(0755));
  }
  // A plugin whose constructor leaves Mark(), at `place`.
  void Plant(const std::filesystem::path& place) const {
    std::filesystem::copy_file(PLANTED_PLUGIN, place);
    MakeSafe(place);
  }
  // A folder of the tree's own beside bin/, with `mode`.
  std::filesystem::path Folder(const char* name, int mode) const {
    std::filesystem::create_directory(root / name);
    std::filesystem::permissions(root / name, std::filesystem::perms(mode));
    return root / name;
  }
  std::string Mark() const { return (root / "planted-plugin-ran").string(); }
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
      {"standard input a datagram socket, its writer still there: refused at once",
       {},
       [] { InputOnMessageSocket(SOCK_DGRAM); },
       "",
       74,
       "reckon: cannot read the input: a datagram socket, not a stream of bytes\n"},
      {"standard input a socket of packets",
       {},
       [] { InputOnMessageSocket(SOCK_SEQPACKET); },
       "",
       74,
       "reckon: cannot read the input: a socket of packets, not a stream of bytes\n"},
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

// What a failed upgrade or a hostile hand leaves in a plugin's place, or around it.
struct PluginFault {
  const char* what;
  // Leaves it in `tree`, `plugin` being the plugin's place there and `built` the built plugin.
  std::function<void(const PluginTree& tree, const std::filesystem::path& plugin,
                     const std::string& built)>
      make;
  std::string why;  // a regular expression for the reason, after the plugin's name
  bool loaded;      // the place is safe: the plugin is loaded (a planted one has no entry point)
};

// A damaged file, or one in a place another user can write, is refused before it is loaded,
// without waiting, naming its file and why; a planted plugin never runs there.
TEST(ProcessFaultTableTest, ABadPluginIsRefusedNamingItsFile) {
  struct PluginCase {
    std::string option;
    std::string plugin;
    std::vector<std::string> environment;
    std::string entry;   // the entry point the launcher asks of it
    std::string beside;  // a sound plugin installed beside it, if any
  };
  const std::string openDevice = "korvadel_open_device";
  std::vector<PluginCase> cases = {{"--terminal", TERMINAL_PLUGIN, {}, openDevice, ""}};
#ifdef WINDOW_PLUGIN
  cases.push_back(
      {"--window", WINDOW_PLUGIN, {"DISPLAY=:99", "KORVADEL_WINDOW=fltk"}, openDevice, ""});
#endif
#ifdef GTK_WINDOW_PREPARATION
  // The GTK window's preparation is loaded before the window's own plugin, and checked alike.
  cases.push_back({"--window",
                   GTK_WINDOW_PREPARATION,
                   {"DISPLAY=:99", "KORVADEL_WINDOW=gtk"},
                   "korvadel_prepare_device",
                   GTK_WINDOW_PLUGIN});
#endif
  using Path = std::filesystem::path;
  const std::string unsafe = "unsafe: .*/";
  const std::string noEntry = "undefined symbol: ENTRY";
  std::vector<PluginFault> faults = {
      {"a truncated plugin",
       [](const PluginTree&, const Path& plugin, const std::string& built) {
         std::filesystem::copy_file(built, plugin);
         std::filesystem::resize_file(plugin, std::filesystem::file_size(plugin) / 2);
       },
       "damaged: .*", false},
      {"a named pipe",
       [](const PluginTree&, const Path& plugin, const std::string&) {
         mkfifo(plugin.c_str(), 0600);
       },
       "a named pipe, not a regular file", false},
      {"a directory",
       [](const PluginTree&, const Path& plugin, const std::string&) {
         std::filesystem::create_directory(plugin);
       },
       "a directory, not a regular file", false},
      {"a planted plugin in a safe tree",
       [](const PluginTree& tree, const Path& plugin, const std::string&) { tree.Plant(plugin); },
       noEntry, true},
      {"a plugin folder every user can write",
       [](const PluginTree& tree, const Path& plugin, const std::string&) {
         tree.Plant(plugin);
         chmod(tree.folder.c_str(), 0777);
       },
       unsafe + PLUGIN_DIR " can be written by every user", false},
      {"a folder above it that every user can write, sticky",
       [](const PluginTree& tree, const Path& plugin, const std::string&) {
         tree.Plant(plugin);
         chmod(tree.folder.parent_path().c_str(), 01777);
       },
       unsafe + "lib can be written by every user", false},
      {"a plugin its group can write",
       [](const PluginTree& tree, const Path& plugin, const std::string&) {
         tree.Plant(plugin);
         chmod(plugin.c_str(), 0775);
       },
       "unsafe: it can be written by its group", false},
      {"a link into a folder every user can write",
       [](const PluginTree& tree, const Path& plugin, const std::string&) {
         tree.Plant(tree.Folder("drop", 0773) / plugin.filename());
         std::filesystem::create_symlink(Path("../../drop") / plugin.filename(), plugin);
       },
       unsafe + "drop can be written by every user", false},
      {"a link to a safe folder, through a safe one",
       [](const PluginTree& tree, const Path& plugin, const std::string&) {
         tree.Plant(tree.Folder("safe", 0755) / plugin.filename());
         std::filesystem::create_symlink("safe", tree.root / "via");
         std::filesystem::create_symlink(Path("../../via") / plugin.filename(), plugin);
       },
       noEntry, true},
  };
  // Only root can give a folder to another user.
  if (geteuid() == 0) {
    faults.push_back(
        {"a plugin folder of another user",
         [](const PluginTree& tree, const Path& plugin, const std::string&) {
           tree.Plant(plugin);
           ASSERT_EQ(chown(tree.folder.c_str(), 65534, 65534), 0);
         },
         unsafe + PLUGIN_DIR " is owned by uid 65534, not by root or the user running the program",
         false});
  }
  for (const PluginCase& c : cases) {
    for (const PluginFault& fault : faults) {
      const std::string what = c.option + ", " + fault.what;
      const PluginTree tree;
      const std::string file = Path(c.plugin).filename().string();
      if (!c.beside.empty()) {
        const Path beside = tree.folder / Path(c.beside).filename();
        std::filesystem::copy_file(c.beside, beside);
        PluginTree::MakeSafe(beside);
      }
      fault.make(tree, tree.folder / file, c.plugin);
      std::string why = fault.why;
      if (const std::size_t entry = why.find("ENTRY"); entry != std::string::npos) {
        why.replace(entry, 5, c.entry);
      }
      const std::string mark = "PLANTED_PLUGIN_MARK=" + tree.Mark();
      const ProgramResult result = RunProgram(tree.program, kReckonRun, {c.option}, [&] {
        for (const std::string& variable : c.environment) {
          putenv(const_cast<char*>(variable.c_str()));
        }
        putenv(const_cast<char*>(mark.c_str()));
      });
      EXPECT_EQ(result.exitCode, 1) << what;
      // The tree's name, escaped, holds no character a regular expression would read.
      EXPECT_THAT(result.err, MatchesRegex("reckon: the (terminal|FLTK window|GTK window) device "
                                           "cannot be loaded: .*/" PLUGIN_DIR "/" +
                                           file + ": " + why + "\n"))
          << what;
      EXPECT_EQ(result.err.find('\033'), std::string::npos) << what;
      EXPECT_NE(result.err.find(tree.Shown()), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "") << what;
      EXPECT_EQ(std::filesystem::exists(tree.Mark()), fault.loaded) << what;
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

// Once a line holds its 126 keys, the keys it refuses are dropped unread up to the next byte that
// means something: the run, from a file, a pipe or a pipe that holds a part of it, ends as the
// same input without the refused keys does, with the same transcript, exit code and rest for
// the next reader. A pipe in parts ends a read at `cut`: before the byte that means something,
// or inside a UTF-8 character; a file's block read ends at 64 KiB.
TEST(ProcessFaultTableTest, KeysAFullLineRefusesChangeNothing) {
  struct Case {
    const char* what;
    std::string full;     // up to the line's 126th key
    std::string refused;  // what the line refuses
    std::string after;
    std::size_t cut = 0;  // where a read of the pipe in parts ends; 0: before `after`
  };
  const std::string typedText = "A\n1" + std::string(125, ' ');
  const std::string mixed = "9\t\x1b\x01\xC3\xA9\xE2\x82\xAC\x80\xFF\x1a" + std::string(70000, '9');
  const std::string erased = std::string(60, '\x7f') + std::string(65, '\b') + "2";
  // The euro sign's three bytes across the file's first block edge.
  const std::string toEdge = std::string(65535 - typedText.size(), '9') +
                             "\xE2\x82\xAC"
                             "9";
  const std::vector<Case> cases = {
      {"the line's end", "A\n12" + std::string(124, ' '), mixed, "\n30\n\nrest\n"},
      {"CR LF", "A\n12" + std::string(124, ' '), mixed, "\r\n30\r\n\r\nrest\n"},
      {"Backspace", typedText, mixed, erased + "\n30\n\nrest\n"},
      {"Ctrl+C", "A\n12" + std::string(124, ' '), mixed,
       "\x03"
       "30\n\nrest\n"},
      {"a character cut by the read", typedText, toEdge, erased + "\n30\n\nrest\n", 65536},
      {"the end of the input", "A\n12" + std::string(124, ' '), mixed, ""},
  };
  const std::string run = "\"$0\"; echo \"exit $?\"; cat";
  for (const Case& c : cases) {
    const FileHolding given(c.full + c.refused + c.after);
    const FileHolding unrefused(c.full + c.after);
    const std::size_t cut = c.cut != 0 ? c.cut : c.full.size() + c.refused.size();
    const auto scripts = [&](const FileHolding& input, std::size_t part) {
      const std::string path = input.path;
      return std::vector<std::string>{"{ " + run + "; } <" + path,
                                      "cat " + path + " | { " + run + "; }",
                                      "{ head -c " + std::to_string(part) +
                                          "; sleep 0.2; cat; } <" + path + " | { " + run + "; }"};
    };
    const std::vector<std::string> expected = scripts(unrefused, c.full.size());
    const std::vector<std::string> measured = scripts(given, cut);
    const ProgramResult wanted = RunProgram("/bin/sh", "", {"-c", expected[0], RECKON_PATH});
    for (const std::string& script : measured) {
      const ProgramResult result = RunProgram("/bin/sh", "", {"-c", script, RECKON_PATH});
      EXPECT_EQ(result.out, wanted.out) << c.what << ": " << script;
      EXPECT_EQ(result.err, wanted.err) << c.what << ": " << script;
    }
    EXPECT_THAT(wanted.out, ::testing::HasSubstr(c.after.empty() || c.after[0] == '\x03'
                                                     ? "exit 255"
                                                     : "(12 + 30) =     42.00"))
        << c.what;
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

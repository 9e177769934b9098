/*
 * Runs one program in a private tmux server and lets a test type into it, read its screen and
 * learn how it ended. The constructor writes a tmux configuration and a generated shell script
 * into a temporary directory, then starts the session that runs the script. Keys and screen
 * contents go through tmux commands, while the script and the test talk through small files in
 * that directory: the script notes modes, a stop and the exit code, and the test creates one file
 * to ask for fg. Waits go through one polling helper, which reports the screen or title when time
 * runs out.
 */
#include "tmux_pane.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "program_runner.h"

namespace korvadel {

namespace {
constexpr auto kTimeOut = std::chrono::seconds(30);
constexpr auto kPollStep = std::chrono::milliseconds(20);
// A fixed name is enough, since each pane has its own server behind its own socket.
constexpr const char* kSession = "krv";

// Polls `done` in short steps until it holds or the time-out passes; then the test fails, saying
// what was waited for and, from `state`, how the pane stood.
bool Poll(std::string_view what, const std::function<bool()>& done,
          const std::function<std::string()>& state) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeOut;
  for (;;) {
    // The condition is tested before the clock, so it is tried at least once, and once more after
    // the last sleep even if the deadline passed meanwhile.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "tmux pane: waited " << kTimeOut.count() << " s for " << what << "; "
                    << state();
      return false;
    }
    std::this_thread::sleep_for(kPollStep);
  }
}

// A file that does not exist reads as empty text. The waits and the process search rely on that:
// an empty status means not ended yet, an empty /proc entry means the process has gone.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path);
  file << text;
  if (!file) throw std::runtime_error("cannot write " + path);
}

// Makes one shell word of any text. A single quote cannot stand inside single quotes, so it closes
// them, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// The shell around the program. It outlives a hang-up, to note the program's exit code, which it
// writes last, when everything else is noted; then it waits for the terminal to go. The hang-up's
// SIGHUP may come only after the program has seen the terminal go and ended, so the shell catches
// it while the program runs and ignores it after, when the commands it runs (stty, mv) inherit
// that. `keysTerminal`: the program's standard input, where it is another terminal.
std::string RunScript(const std::string& directory, const PaneCommand& command,
                      const std::string& keysTerminal) {
  // $TERM is left for the pane's shell to expand, so the program gets the value tmux set there and
  // not the one of the test's environment.
  std::string commandLine = command.emptyEnvironment ? "env -i TERM=\"$TERM\" " : "";
  for (const std::string& variable : command.environment) {
    const std::size_t equals = variable.find('=');
    // The name and its equals sign stay unquoted, because the shell takes a word as an assignment
    // only then; the value alone is quoted. NAME=a b becomes NAME='a b'. Each entry must hold an
    // equals sign.
    commandLine.append(variable, 0, equals + 1);
    commandLine.append(ShellQuoted(variable.substr(equals + 1))).push_back(' ');
  }
  commandLine += ShellQuoted(command.program);
  for (const std::string& argument : command.arguments) {
    commandLine.append(" ").append(ShellQuoted(argument));
  }
  // The same redirection serves the program and the stty calls below, as stty reports on the
  // terminal that is its standard input.
  const std::string keys = keysTerminal.empty() ? "" : " <" + ShellQuoted(keysTerminal);
  commandLine += keys;
  const std::string dir = ShellQuoted(directory);
  // A caught signal goes back to its default action in a program the shell starts, whereas an
  // ignored one would stay ignored there. So the program still feels the hang-up while the shell
  // lives through it.
  std::string script = "trap : HUP\n";
  // With job control the program gets a process group of its own, and the shell gets control back
  // when it stops, with a status that tells the stopping signal.
  if (command.jobControl) script += "set -m\n";
  script.append("printf '\\033]2;").append(TmuxPane::kShellTitle).append("\\033\\\\'\n");
  script.append("stty -a >").append(dir).append("/modes-before\n");
  if (!keys.empty()) {
    script.append("stty -a").append(keys).append(" >").append(dir).append("/keys-modes-before\n");
  }
  // The -g form can be given back to stty as an argument, which the readable -a form cannot; the
  // loop for a stopped program restores the shell's modes from it.
  script.append("shell_modes=$(stty -g)\n");
  script.append("echo '").append(TmuxPane::kLineBefore).append("'\n");
  if (command.pipeTo.empty()) {
    script.append(commandLine).append("\nstatus=$?\n");
  } else {
    // The exit code is the program's, not that of the command it pipes to.
    script.append("{ ").append(commandLine).append("; echo $? >").append(dir);
    // The program's status travels through a file because the braces run in a subshell of the
    // pipeline, where a variable set would be lost to the shell that follows.
    script.append("/piped-status; } | ").append(command.pipeTo).append("\n");
    script.append("status=$(cat ").append(dir).append("/piped-status)\n");
  }
  if (command.jobControl) {
    // While the program is stopped the shell notes the modes, takes the terminal as its own and
    // waits for the test's fg.
    script.append("while [ $status = " + std::to_string(128 + SIGTSTP) +
                  " ] || [ $status = " + std::to_string(128 + SIGSTOP) + " ]; do\n");
    // The modes must be noted before the next command sets the shell's own, or the file would no
    // longer show what the program left at its stop.
    script.append("  stty -a >").append(dir).append("/modes-stopped\n");
    script.append("  stty \"$shell_modes\"; printf '\\033]2;").append(TmuxPane::kShellTitle);
    script.append("\\033\\\\\\r\\n").append(TmuxPane::kLineWhileStopped).append("\\n'\n");
    // This file is made last, after the modes, the title and the line are written, so a test that
    // sees it can look at all of them.
    script.append("  : >").append(dir);
    script.append("/stopped\n  while [ ! -e ")
        .append(dir)
        .append("/continue ]; do sleep 0.05; done\n");
    // Both files go before fg, so that a second stop is announced anew and waits for a request of
    // its own. The status of fg feeds the loop's condition: another stop goes round again, an exit
    // leaves the loop.
    script.append("  rm ").append(dir).append("/continue ").append(dir).append("/stopped\n");
    script.append("  fg >/dev/null; status=$?\ndone\n");
  }
  script.append("trap '' HUP\n");
  // After a hang-up there is no terminal to ask; the error is dropped and the script goes on to
  // note the status.
  script.append("stty -a >").append(dir).append("/modes-after 2>/dev/null\n");
  if (!keys.empty()) {
    script.append("stty -a").append(keys).append(" >").append(dir).append("/keys-modes-after\n");
  }
  script.append("echo '").append(TmuxPane::kLineAfter).append("'\n");
  // The status is written under another name and then renamed, which happens in one step within a
  // directory. The polling test therefore finds no file or a whole one, never an empty or
  // half-written one.
  script.append("echo $status >").append(dir).append("/status.new && mv ").append(dir);
  // The pane stays until the terminal goes: one that ended would make tmux scroll its screen
  // for a notice.
  script.append("/status.new ").append(dir).append("/status\nexec cat >/dev/null\n");
  return script;
}

// The program gets a UTF-8 locale whatever the test's own environment has.
constexpr const char* kConfiguration =
    "set -g default-terminal tmux-256color\n"
    "set -g status off\n"
    "set-environment -g LC_ALL C.UTF-8\n";

// Two digits and a blank for each byte: the bytes FF FE give "ff fe ". Without the cast to
// unsigned char a negative char would be widened with its sign and print as ffffffff.
std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char c : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
    hex += digits;
    hex += ' ';
  }
  return hex;
}

// The stat line reads as pid, command name in parentheses, state, parent. Searching for the last
// parenthesis skips names that hold blanks or parentheses themselves. A process that has gone
// gives -1.
int ParentOf(const std::string& pid) {
  const std::string stat = ReadFile("/proc/" + pid + "/stat");
  const std::size_t end = stat.rfind(')');  // the command name may hold anything
  if (end == std::string::npos) return -1;
  std::istringstream fields(stat.substr(end + 1));
  std::string state;
  int parent = -1;
  fields >> state >> parent;
  return parent;
}

// Whether `pid` is `ancestor` or comes from it through a few generations.
bool DescendsFrom(int pid, int ancestor) {
  // Looks at the process itself and at up to seven ancestors. The bound on pid ends the climb at
  // init and also at the -1 of a process that went away meanwhile.
  for (int depth = 0; pid > 1 && depth < 8; ++depth) {
    if (pid == ancestor) return true;
    pid = ParentOf(std::to_string(pid));
  }
  return false;
}

// The arguments in cmdline are separated by zero bytes, so the text up to the first is the command
// as it was started. Between fork and exec a child still shows its shell's command and does not
// match.
std::string CommandOf(const std::string& pid) {
  const std::string commandLine = ReadFile("/proc/" + pid + "/cmdline");
  return commandLine.substr(0, commandLine.find('\0'));
}
}  // namespace

// Order matters here: the configuration must exist before the first tmux command starts the
// server, and the script before the window that runs it. The script in turn needs the name of the
// keys' terminal, so that pane is started before the script is written.
TmuxPane::TmuxPane(const PaneCommand& command) : program_(command.program) {
  char directory[] = "/tmp/krv-tmux-XXXXXX";
  if (mkdtemp(directory) == nullptr) throw std::runtime_error("mkdtemp failed");
  directory_ = directory;
  socket_ = directory_ + "/socket";
  WriteFile(directory_ + "/tmux.conf", kConfiguration);
  // The first new-session starts the server on this socket. It is detached, so the size comes from
  // -x and -y and not from a terminal the test may run in.
  const auto newSession = [&](const std::string& shellCommand) {
    RunProgram(
        TMUX_PATH, "",
        {"-u", "-S", socket_, "-f", directory_ + "/tmux.conf", "new-session", "-d", "-s", kSession,
         "-x", std::to_string(command.columns), "-y", std::to_string(command.rows), shellCommand});
  };
  const std::string run = "sh " + ShellQuoted(directory_ + "/run");
  keysTarget_ = kSession;
  std::string keysTerminal;
  if (command.keysFromOtherPane) {
    // The keys' pane first, so that the program's, in a window of its own, is the current one.
    newSession("exec sleep infinity");
    // From here keys go to the first window, while the bare session name used for the screen and
    // title means the current window, which becomes the program's.
    keysTarget_ = std::string(kSession) + ":0";
    keysTerminal = Tmux({"display-message", "-p", "-t", keysTarget_, "#{pane_tty}"});
    if (!keysTerminal.empty() && keysTerminal.back() == '\n') keysTerminal.pop_back();
  }
  WriteFile(directory_ + "/run", RunScript(directory_, command, keysTerminal));
  if (keysTerminal.empty()) {
    newSession(run);
  } else {
    // The colon after the session name leaves the window's index to tmux, which takes a free one.
    Tmux({"new-window", "-t", std::string(kSession) + ":", run});
  }
}

TmuxPane::~TmuxPane() {
  HangUp();
  // The overload with an error code does not throw on a failed removal, as a destructor must not.
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

// Only the output comes back; the exit code is dropped. A command that fails, for instance after
// the server has ended, shows in its output alone.
std::string TmuxPane::Tmux(const std::vector<std::string>& arguments) const {
  std::vector<std::string> all = {"-u", "-S", socket_};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunProgram(TMUX_PATH, "", all).out;
}

std::string TmuxPane::Display(const std::string& format) const {
  std::string text = Tmux({"display-message", "-p", "-t", kSession, format});
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

void TmuxPane::Press(const std::vector<std::string>& keys) const {
  std::vector<std::string> arguments = {"send-keys", "-t", keysTarget_};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Tmux(arguments);
}

void TmuxPane::Type(std::string_view text) const {
  // With -l the text is not looked up as key names, so "Enter" is typed as five letters.
  Tmux({"send-keys", "-t", keysTarget_, "-l", std::string(text)});
}

void TmuxPane::SendBytes(std::string_view bytes) const {
  std::vector<std::string> arguments = {"send-keys", "-t", keysTarget_, "-H"};
  std::istringstream hex(Hex(bytes));
  // tmux takes each byte as an argument of its own, so the blanks in the hex text serve to split
  // it again.
  for (std::string byte; hex >> byte;) arguments.push_back(byte);
  Tmux(arguments);
}

void TmuxPane::Paste(const std::string& text) const {
  // The text goes through a file because a large paste would not fit in a command's arguments.
  // With -p tmux adds the paste brackets if the program asked for them, and -d drops the buffer
  // after use.
  const std::string file = directory_ + "/paste";
  WriteFile(file, text);
  Tmux({"load-buffer", "-b", "paste", file});
  Tmux({"paste-buffer", "-p", "-d", "-b", "paste", "-t", keysTarget_});
}

void TmuxPane::Resize(int columns, int rows) const {
  Tmux(
      {"resize-window", "-t", kSession, "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

void TmuxPane::HangUp() const { Tmux({"kill-server"}); }

std::vector<std::string> TmuxPane::Screen() const {
  return Rows(Tmux({"capture-pane", "-p", "-t", kSession}));
}

std::vector<std::string> TmuxPane::History() const {
  return Rows(Tmux({"capture-pane", "-p", "-S", "-", "-t", kSession}));
}

std::string TmuxPane::Title() const { return Display("#{pane_title}"); }

std::string TmuxPane::Cursor() const { return Display("#{cursor_y},#{cursor_x}"); }

bool TmuxPane::Signal(int signal) const {
  const int pid = ProgramPid();
  // The test for a positive pid is needed: kill takes -1 as every process it may signal, not as no
  // process.
  return pid > 0 && kill(pid, signal) == 0;
}

// Walks /proc for a process with the program's command that comes from the pane's shell. Both
// conditions count, since tests side by side may run the same program in other panes.
int TmuxPane::FindProgram() const {
  const int pane = std::atoi(Display("#{pane_pid}").c_str());
  int found = -1;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return found;
  while (const dirent* entry = readdir(proc)) {
    const std::string pid = entry->d_name;
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    if (CommandOf(pid) == program_ && DescendsFrom(std::stoi(pid), pane)) found = std::stoi(pid);
  }
  closedir(proc);
  return found;
}

// Waits because the shell may not have started the program yet when a test asks for it.
int TmuxPane::ProgramPid() const {
  int found = -1;
  Poll(
      "the process of " + program_, [&] { return (found = FindProgram()) > 0; },
      [&] { return ScreenState(); });
  return found;
}

std::string TmuxPane::ScreenState() const {
  std::vector<std::string> rows = Screen();
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string state = "the screen:";
  for (const std::string& row : rows) state += "\n  |" + row;
  return state;
}

bool TmuxPane::WaitForScreen(const std::function<bool(const std::vector<std::string>&)>& done,
                             std::string_view what) const {
  return Poll(
      what, [&] { return done(Screen()); }, [&] { return ScreenState(); });
}

bool TmuxPane::WaitForText(std::string_view text) const {
  return WaitForScreen(
      [&](const std::vector<std::string>& rows) {
        for (const std::string& row : rows) {
          if (row.find(text) != std::string::npos) return true;
        }
        return false;
      },
      "\"" + std::string(text) + "\" on the screen");
}

bool TmuxPane::WaitForTitle(std::string_view title) const {
  return Poll(
      "the title \"" + std::string(title) + "\"", [&] { return Title() == title; },
      [&] { return "the title is \"" + Title() + "\""; });
}

int TmuxPane::WaitForExit() const {
  int code = -1;
  Poll(
      "the exit code of " + program_,
      [&] {
        const std::string status = ReadFile(directory_ + "/status");
        if (status.empty()) return false;
        // The number ends at the newline that echo wrote: "130\n" gives 130.
        code = std::stoi(status);
        return true;
      },
      [&] {
        const int pid = FindProgram();
        std::string state =
            pid > 0 ? "the program still runs, as " + std::to_string(pid) : "the program has gone";
        // The shell writes modes-after once the program has returned, so its presence tells a
        // program that hangs from a shell that stalled later.
        state += std::filesystem::exists(directory_ + "/modes-after")
                     ? "; the shell noted the modes after it but no exit code"
                     : "; the shell has not gone on after it";
        return state + "; " + ScreenState();
      });
  return code;
}

std::string TmuxPane::ModesBefore() const { return ReadFile(directory_ + "/modes-before"); }

bool TmuxPane::WaitForStop() const {
  return Poll(
      "the program to stop and the shell to have the terminal",
      [&] { return std::filesystem::exists(directory_ + "/stopped"); },
      [&] { return ScreenState(); });
}

std::string TmuxPane::ModesWhileStopped() const { return ReadFile(directory_ + "/modes-stopped"); }

// The file's existence alone is the request; the shell looks for it every 0.05 s and removes it.
void TmuxPane::Foreground() const { WriteFile(directory_ + "/continue", ""); }

std::string TmuxPane::ModesAfter() const { return ReadFile(directory_ + "/modes-after"); }

std::string TmuxPane::Modes() const {
  // Asks from outside, by the terminal's device name, so the modes can be read while the program
  // holds the terminal. The same -a form as in the script lets the texts be compared directly.
  return RunProgram(STTY_PATH, "", {"-a", "-F", Display("#{pane_tty}")}).out;
}

std::string TmuxPane::KeysModesBefore() const {
  return ReadFile(directory_ + "/keys-modes-before");
}

std::string TmuxPane::KeysModesAfter() const { return ReadFile(directory_ + "/keys-modes-after"); }

}  // namespace korvadel

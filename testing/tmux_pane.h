#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvadel {

// What a pane runs, and its size.
struct PaneCommand {
  std::string program;
  std::vector<std::string> arguments = {};
  std::vector<std::string> environment = {};  // NAME=value, for the program alone
  // The program gets TERM and `environment` alone, as under `env -i`: no locale, no PATH, no HOME.
  bool emptyEnvironment = false;
  int columns = 80;
  int rows = 25;
  // The shell runs the program as a job it can stop and continue with fg, as an interactive one.
  bool jobControl = false;
  // A shell command line that reads the program's standard output (tee FILE); the terminal then
  // is the program's standard input alone.
  std::string pipeTo = {};
  // The program's standard input is the terminal of a second pane, where nothing else reads:
  // keys are typed there, and the screen is drawn on the first.
  bool keysFromOtherPane = false;
};

// A built program run full screen in a real terminal: a pane of a tmux server of its own, on a
// socket in a directory of its own, so that tests run side by side and never touch a user's tmux. A
// shell runs the program: before it, the shell sets a title, notes the terminal's modes and writes
// a line; after it, it notes the modes again and writes another line, so that a test sees the
// terminal as the program left it. With job control, while the program is stopped the shell takes
// the terminal as an interactive one does: its own modes, its title and a line of its own. Every
// wait polls in short steps up to a generous time-out.
class TmuxPane {
 public:
  static constexpr std::string_view kShellTitle = "shell title";
  static constexpr std::string_view kLineBefore = "shell before the program";
  static constexpr std::string_view kLineAfter = "shell after the program";
  static constexpr std::string_view kLineWhileStopped = "shell while the program is stopped";

  explicit TmuxPane(const PaneCommand& command);
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  // Keys by tmux's names: "Enter", "C-c", "M-F4", "Home", "PPage". These four type into the pane
  // the program reads its keys from.
  void Press(const std::vector<std::string>& keys) const;
  // Text typed as it stands.
  void Type(std::string_view text) const;
  // Bytes as a terminal sends them, mouse reports for instance.
  void SendBytes(std::string_view bytes) const;
  // Text pasted as the terminal pastes it, bracketed when the program asked for that.
  void Paste(const std::string& text) const;
  void Resize(int columns, int rows) const;
  // The terminal goes away under the program: the tmux server ends.
  void HangUp() const;

  // The pane's rows, each without its trailing blanks.
  // The whole screen with what has scrolled off its top.
  std::vector<std::string> History() const;
  std::vector<std::string> Screen() const;
  std::string Title() const;
  // Where the terminal's cursor is: "row,column", from 0.
  std::string Cursor() const;
  // Sends `signal` to the program while it runs; false when it cannot be found.
  bool Signal(int signal) const;

  // Polls until `done` holds for the screen; false at the time-out, which fails the test naming
  // `what` it waited for and showing the screen. So does every wait below.
  bool WaitForScreen(const std::function<bool(const std::vector<std::string>&)>& done,
                     std::string_view what = "the screen the test waits for") const;
  // Polls until a row holds `text`.
  bool WaitForText(std::string_view text) const;
  bool WaitForTitle(std::string_view title) const;
  // The program's exit code, 128 + N when signal N ended it; -1 at the time-out.
  int WaitForExit() const;

  // The terminal's modes as `stty -a` tells them, before the program and after it, and now.
  std::string ModesBefore() const;
  std::string ModesAfter() const;
  std::string Modes() const;
  // The same of the keys' terminal, with keysFromOtherPane; empty without.
  std::string KeysModesBefore() const;
  std::string KeysModesAfter() const;
  // With job control: waits until the program has stopped (SIGTSTP, SIGSTOP) and the shell has
  // the terminal; false at the time-out. Then the terminal's modes as they were while it was
  // stopped.
  bool WaitForStop() const;
  std::string ModesWhileStopped() const;
  // The shell continues the stopped program in the foreground: fg.
  void Foreground() const;

 private:
  std::string Tmux(const std::vector<std::string>& arguments) const;
  std::string Display(const std::string& format) const;
  // The program's process id while it runs; -1 at the time-out.
  int ProgramPid() const;
  // Its process id now, -1 when it does not run.
  int FindProgram() const;
  std::string ScreenState() const;

  std::string directory_;
  std::string socket_;
  std::string program_;
  std::string keysTarget_;  // the pane the program reads its keys from
};

}  // namespace korvadel

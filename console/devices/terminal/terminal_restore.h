#pragma once

#include <termios.h>

#include <atomic>
#include <string>
#include <string_view>

#include "ending_signals.h"
#include "screen_buffer.h"

namespace korvadel {

// Every change the terminal device makes to the terminal, recorded as it is made and undone on
// every way out: by the device at its end, or, when a signal whose default action ends the
// program (a crash, SIGUSR1, SIGALRM, ...) comes first, once by the signal handler, which then
// lets the signal take its course, so that the shell sees it. A signal ignored when the program
// started stays ignored.
class TerminalRestore final : public TerminalUndo {
 public:
  // Saves the modes of the terminal drawn on (`outputFd`), and of the one the keys come from
  // where that is another, before anything changes them.
  TerminalRestore(int inputFd, int outputFd);
  ~TerminalRestore();
  TerminalRestore(const TerminalRestore&) = delete;
  TerminalRestore& operator=(const TerminalRestore&) = delete;

  // ncurses takes the screen; `giveBack` gives it back if the program crashes.
  void NoteScreenTaken(std::string giveBack);
  // ncurses has given the screen back itself.
  void NoteScreenGivenBack() { screenTaken_ = false; }
  bool ScreenIsTaken() const { return screenTaken_; }
  // The title the terminal had is about to be pushed onto its title stack.
  void NoteTitlePushed() { titlePushed_ = true; }
  bool TitleIsPushed() const { return titlePushed_; }
  // Gives the terminal back the title it had, for as long as the program is stopped.
  void PopTitle();
  // Modes of the terminal the device turns on while it has the screen.
  enum class Mode { kMouseReports, kBracketedPaste };
  static constexpr std::size_t kModes = 2;
  // Writes the sequence that turns the mode on or off, where it is not so already.
  void SetMode(Mode mode, bool on);
  void SetAllModes(bool on);
  // Where the keys come from another terminal than the one drawn on (whose modes ncurses sets),
  // sets that one raw as ncurses sets its own: no echo, no line editing, no signal keys, no
  // XON/XOFF; or back as it was.
  void SetKeysRaw(bool raw);
  // The screen whose rows the normal screen keeps when the program ends, so that the dialogue
  // can still be read and scrolled back to.
  void KeepFinalRows(const ScreenBuffer* screen) { finalScreen_ = screen; }

  // Undoes what is left to undo, once; safe in a signal handler.
  void Undo() override;

 private:
  int fd_;
  termios saved_{};
  bool savedOk_ = false;
  int keysFd_ = -1;  // the keys' terminal, where it is another
  termios savedKeys_{};
  std::string giveBackScreen_;
  std::atomic<const ScreenBuffer*> finalScreen_{nullptr};
  std::atomic<bool> screenTaken_{false};
  std::atomic<bool> titlePushed_{false};
  std::atomic<bool> modes_[kModes] = {};
  std::atomic<bool> undone_{false};
};

}  // namespace korvadel

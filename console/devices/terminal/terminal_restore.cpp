/*
 * Keeps a record of the changes made to the terminal and takes them back once. Construction saves
 * the terminal modes and hooks the object up to the ending signals. Later calls write escape
 * sequences and note each one in a flag, and the undo step, run at destruction or from a signal,
 * reads those flags to write only what is still outstanding.
 */
#include "terminal_restore.h"

#include <sys/stat.h>

#include <utility>

#include "ending_signals.h"
#include "final_rows.h"
#include "terminal_title.h"
#include "write_all.h"

namespace korvadel {

namespace {
// Each mode's sequences, on and off: button presses and releases and the wheel, in the SGR form
// where the terminal knows it; pasted text between markers, so that it reads as a paste.
constexpr std::string_view kModeOn[] = {"\x1b[?1000h\x1b[?1006h", "\x1b[?2004h"};
constexpr std::string_view kModeOff[] = {"\x1b[?1006l\x1b[?1000l", "\x1b[?2004l"};

bool SameTerminal(int oneFd, int otherFd) {
  // Compares device numbers, so two descriptors opened separately on one terminal match; a failed
  // fstat counts as different.
  struct stat one {};
  struct stat other {};
  return fstat(oneFd, &one) == 0 && fstat(otherFd, &other) == 0 && one.st_rdev == other.st_rdev;
}
}  // namespace

TerminalRestore::TerminalRestore(int inputFd, int outputFd) : fd_(outputFd) {
  savedOk_ = tcgetattr(fd_, &saved_) == 0;
  if (!SameTerminal(inputFd, outputFd) && tcgetattr(inputFd, &savedKeys_) == 0) keysFd_ = inputFd;
  CatchEndingSignals(*this);
}

TerminalRestore::~TerminalRestore() {
  Undo();
  ReleaseEndingSignals();
}

void TerminalRestore::NoteScreenTaken(std::string giveBack) {
  giveBackScreen_ = std::move(giveBack);
  screenTaken_ = true;
}

void TerminalRestore::SetMode(Mode mode, bool on) {
  const auto index = static_cast<std::size_t>(mode);
  if (modes_[index] == on) return;
  WriteAll(fd_, on ? kModeOn[index] : kModeOff[index]);
  modes_[index] = on;
}

void TerminalRestore::SetAllModes(bool on) {
  SetMode(Mode::kMouseReports, on);
  SetMode(Mode::kBracketedPaste, on);
}

void TerminalRestore::SetKeysRaw(bool raw) {
  if (keysFd_ < 0) return;
  // Starting from the saved modes means that raw == false simply writes them back.
  termios modes = savedKeys_;
  if (raw) {
    modes.c_lflag &= ~(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
    modes.c_iflag &= ~(IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
  }
  tcsetattr(keysFd_, TCSANOW, &modes);
}

void TerminalRestore::PopTitle() {
  // Clearing the flag in the same step keeps Undo from popping a second title.
  if (titlePushed_.exchange(false)) WriteAll(fd_, kPopTitle);
}

void TerminalRestore::Undo() {
  // Only the first caller gets past this, so a second call writes nothing.
  if (undone_.exchange(true)) return;
  for (std::size_t mode = 0; mode < kModes; ++mode) {
    if (modes_[mode]) WriteAll(fd_, kModeOff[mode]);
  }
  if (screenTaken_) WriteAll(fd_, giveBackScreen_);
  if (titlePushed_) WriteAll(fd_, kPopTitle);
  if (savedOk_) tcsetattr(fd_, TCSADRAIN, &saved_);
  if (keysFd_ >= 0) tcsetattr(keysFd_, TCSANOW, &savedKeys_);
  // Comes last, once the screen has been given back, so that the rows land on the normal screen.
  if (const ScreenBuffer* screen = finalScreen_.load()) {
    char rows[kFinalRowsSize];
    WriteAll(fd_, {rows, FinalRowsText(*screen, rows, sizeof rows)});
  }
}

}  // namespace korvadel

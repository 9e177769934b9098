#include "terminal_restore.h"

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

}  // namespace

TerminalRestore::TerminalRestore(int fd) : fd_(fd) {
  savedOk_ = tcgetattr(fd_, &saved_) == 0;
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

void TerminalRestore::PopTitle() {
  if (titlePushed_.exchange(false)) WriteAll(fd_, kPopTitle);
}

void TerminalRestore::Undo() {
  if (undone_.exchange(true)) return;
  for (std::size_t mode = 0; mode < kModes; ++mode) {
    if (modes_[mode]) WriteAll(fd_, kModeOff[mode]);
  }
  if (screenTaken_) WriteAll(fd_, giveBackScreen_);
  if (titlePushed_) WriteAll(fd_, kPopTitle);
  if (savedOk_) tcsetattr(fd_, TCSADRAIN, &saved_);
  if (const ScreenBuffer* screen = finalScreen_.load()) {
    char rows[kFinalRowsSize];
    WriteAll(fd_, {rows, FinalRowsText(*screen, rows, sizeof rows)});
  }
}

}  // namespace korvadel

#include "terminal_restore.h"

#include <utility>

#include "ending_signals.h"
#include "terminal_title.h"
#include "write_all.h"

namespace korvadel {

namespace {
// Button presses and releases, in the SGR form where the terminal knows it.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1000l";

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

void TerminalRestore::ReportMouse(bool on) {
  if (mouseReported_ == on) return;
  WriteAll(fd_, on ? kMouseOn : kMouseOff);
  mouseReported_ = on;
}

void TerminalRestore::PopTitle() {
  if (titlePushed_.exchange(false)) WriteAll(fd_, kPopTitle);
}

void TerminalRestore::Undo() {
  if (undone_.exchange(true)) return;
  if (mouseReported_) WriteAll(fd_, kMouseOff);
  if (screenTaken_) WriteAll(fd_, giveBackScreen_);
  if (titlePushed_) WriteAll(fd_, kPopTitle);
  if (savedOk_) tcsetattr(fd_, TCSADRAIN, &saved_);
}

}  // namespace korvadel

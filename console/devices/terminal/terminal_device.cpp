#include "terminal_device.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "pasted_text.h"
#include "terminal_probe.h"
#include "terminal_title.h"
#include "write_all.h"

namespace korvadel {

namespace {
// How long the rest of an escape sequence may take before the Escape counts as a key alone.
constexpr int kEscapeSequenceWaitMs = 100;
// A terminal sends a paste in one burst: a paste quiet this long will not end, and has.
constexpr int kPasteQuietMs = 1000;
// Long enough to read the hint how to close, over a row of the screen, after a break.
constexpr auto kBreakHintShown = std::chrono::seconds(5);
constexpr std::size_t kReadSize = 256;
// A paste comes in a burst that fills the terminal's input buffer: it is read a buffer at a time.
constexpr std::size_t kPasteReadSize = 4096;
}  // namespace

std::unique_ptr<TerminalDevice> TerminalDevice::Open(std::string& whyNot) {
  whyNot = WhyTerminalUnusable(STDIN_FILENO, STDOUT_FILENO);
  if (!whyNot.empty()) return nullptr;
  std::unique_ptr<TerminalDevice> device(new TerminalDevice(STDIN_FILENO, STDOUT_FILENO));
  if (!device->screen_.Start(stdin, stdout)) {
    whyNot = "ncurses cannot drive this terminal";
    return nullptr;
  }
  device->restore_.SetKeysRaw(true);
  return device;
}

TerminalDevice::TerminalDevice(int inputFd, int outputFd)
    : inputFd_(inputFd), outputFd_(outputFd), restore_(inputFd, outputFd) {}

void TerminalDevice::ShowTitle(std::string_view title) noexcept {
  title_ = title;
  // A second push would save the console's own caption as the title to bring back.
  if (!restore_.TitleIsPushed()) {
    restore_.NoteTitlePushed();
    Write(kPushTitle);
  }
  Write(SetTitleSequence(title));
}

void TerminalDevice::Write(std::string_view bytes) {
  // Nothing is reported to the caller; NextInput turns the flag into a close request.
  if (WriteAll(outputFd_, bytes) != 0) hungUp_ = true;
}

void TerminalDevice::ShowScreen(const ScreenView& view) noexcept {
  cells_ = view.screen;
  viewport_ = view.viewport;
  const bool broken = view.phase == DialoguePhase::kInactive && phase_ != view.phase;
  phase_ = view.phase;
  if (broken && !screen_.HasStatusRow()) {
    hintUntil_ = std::chrono::steady_clock::now() + kBreakHintShown;
    screen_.ShowHintOverLastRow(true);
  }
  Redraw();
}

ConsoleInput TerminalDevice::WaitForInput() noexcept {
  for (;;) {
    const auto input = NextInput(true);
    if (!input) continue;
    // A press or a paste translates to nothing; a paste's inputs come out of pasted_ on the next
    // turns.
    if (const auto translated = Translate(*input)) return *translated;
  }
}

std::optional<ConsoleInput> TerminalDevice::PollInput() noexcept {
  while (const auto input = NextInput(false)) {
    if (const auto translated = Translate(*input)) return translated;
  }
  return std::nullopt;
}

bool TerminalDevice::ShowMessageBox(std::string_view message) noexcept {
  box_ = BoxOverView(std::string(message));
  // A press made before this box came up must not count towards a click on it.
  pressedOnButton_ = false;
  Redraw();
  return true;
}

void TerminalDevice::Close() noexcept {
  // The destructor calls this again after an explicit Close.
  if (closed_) return;
  closed_ = true;
  restore_.SetAllModes(false);
  box_.reset();
  screen_.End();
  restore_.NoteScreenGivenBack();
  restore_.Undo();
}

std::optional<TerminalInput> TerminalDevice::NextInput(bool wait) {
  for (;;) {
    if (HintTimeLeft() == 0) HideHint();
    if (const auto signal = signals_.Take()) return TerminalInput::Of(*signal);
    if (!pasted_.empty()) {
      const ConsoleInput pasted = pasted_.front();
      pasted_.pop_front();
      return TerminalInput::Of(pasted);
    }
    if (signals_.TakeStop()) {
      Stop();
      return TerminalInput::Of(ConsoleInput::Resized());
    }
    if (signals_.TakeContinue()) {
      TakeTerminalBack();
      return TerminalInput::Of(ConsoleInput::Resized());
    }
    if (signals_.TakeResize()) {
      Resize();
      return TerminalInput::Of(ConsoleInput::Resized());
    }
    if (auto input = decoder_.FeedFrom(unread_, unreadNext_)) return input;
    if (hungUp_) return TerminalInput::Of(ConsoleInput::CloseRequest());
    switch (ReadInput(wait)) {
      case Read::kNothing:
        return std::nullopt;
      case Read::kQuiet:
        if (const auto input = decoder_.Idle()) return input;
        break;
      case Read::kSomething:
        break;
    }
  }
}

TerminalDevice::Read TerminalDevice::ReadInput(bool wait) {
  const int timeout = !wait                ? 0
                      : decoder_.Pending() ? kEscapeSequenceWaitMs
                      : decoder_.Pasting() ? kPasteQuietMs
                                           : -1;
  // The hint's time may run out first: that is no pause in what the terminal sends.
  const int hintLeft = wait ? HintTimeLeft() : -1;
  const bool hintFirst = hintLeft >= 0 && (timeout < 0 || hintLeft < timeout);
  pollfd fds[] = {{inputFd_, POLLIN, 0}, {signals_.Descriptor(), POLLIN, 0}};
  const int ready = poll(fds, 2, hintFirst ? hintLeft : timeout);
  if (ready < 0) {
    if (errno != EINTR) hungUp_ = true;  // never a busy loop on a terminal that cannot be read
    return Read::kSomething;
  }
  if (ready == 0) return wait && !hintFirst ? Read::kQuiet : Read::kNothing;
  if (fds[1].revents != 0) {
    signals_.Woken();
    return Read::kSomething;
  }
  if ((fds[0].revents & POLLIN) != 0) {
    char bytes[kPasteReadSize];
    const ssize_t got = read(inputFd_, bytes, decoder_.Pasting() ? kPasteReadSize : kReadSize);
    if (got > 0) {
      unread_.assign(bytes, static_cast<std::size_t>(got));
      unreadNext_ = 0;
      if (hintUntil_) HideHint();
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      hungUp_ = true;
    }
  } else if (fds[0].revents != 0) {
    hungUp_ = true;
  }
  return Read::kSomething;
}

// A click on OK is a press and a release both on the button, while the box is up.
std::optional<ConsoleInput> TerminalDevice::Translate(const TerminalInput& input) {
  switch (input.kind) {
    case TerminalInput::Kind::kInput:
      return input.input;
    case TerminalInput::Kind::kPaste:
      for (const ConsoleInput& pasted : PastedInputs(input.text)) pasted_.push_back(pasted);
      return std::nullopt;
    case TerminalInput::Kind::kPress:
      pressedOnButton_ = box_ && box_->OnButton(input.row, input.column);
      return std::nullopt;
    case TerminalInput::Kind::kRelease:
      // The exchange stands first so that every release clears the press, even one off the button
      // or with no box.
      if (std::exchange(pressedOnButton_, false) && box_ &&
          box_->OnButton(input.row, input.column)) {
        return ConsoleInput::BoxOk();
      }
      return std::nullopt;
  }
  return std::nullopt;
}

void TerminalDevice::LendTerminal() noexcept {
  restore_.SetAllModes(false);
  restore_.SetKeysRaw(false);
  screen_.Leave();
  restore_.NoteScreenGivenBack();
  restore_.PopTitle();
}

void TerminalDevice::ReclaimTerminal() noexcept {
  // The terminal may have changed meanwhile, in size too.
  restore_.SetKeysRaw(true);
  if (!title_.empty()) ShowTitle(title_);
  Resize();
  Redraw();
}

void TerminalDevice::Stop() {
  LendTerminal();
  signals_.StopAsAsked();
  ReclaimTerminal();
}

void TerminalDevice::TakeTerminalBack() {
  // Given up first, so that whatever the shell changed is set again, ncurses' modes included.
  LendTerminal();
  ReclaimTerminal();
}

void TerminalDevice::HideHint() {
  hintUntil_.reset();
  screen_.ShowHintOverLastRow(false);
  Redraw();
}

int TerminalDevice::HintTimeLeft() const {
  if (!hintUntil_) return -1;
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(*hintUntil_ - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

void TerminalDevice::Resize() {
  screen_.UpdateSize();
  // Laid out again from the whole message, not the wrapped lines, and after UpdateSize, whose
  // result BoxOverView measures.
  if (box_) box_ = BoxOverView(std::move(box_->message));
}

MessageBox TerminalDevice::BoxOverView(std::string message) const {
  const CellExtent cells = VisibleCells();
  const int cursorRow = cells_.CursorRow();
  const bool cursorShown = viewport_.Shows(cursorRow, cells_.CursorColumn());
  // A terminal larger than the console's screen must not pull the box off its centre. The cursor's
  // row is counted from the view's top: row 10 in a view from row 4 is 6.
  return MessageBox(std::move(message), std::min(cells.rows, ScreenBuffer::kRows),
                    std::min(cells.columns, ScreenBuffer::kColumns),
                    cursorShown ? cursorRow - viewport_.Top() : -1);
}

void TerminalDevice::Redraw() {
  // True on the first drawing and again after the terminal was lent.
  if (!restore_.ScreenIsTaken()) {
    restore_.NoteScreenTaken(screen_.GiveBackSequence());
    restore_.KeepFinalRows(&cells_);
  }
  // The mouse is the device's while there is a box to click or a view to scroll; elsewhere it
  // stays the terminal's own, for its selection.
  restore_.SetMode(TerminalRestore::Mode::kMouseReports, box_ || viewport_.IsCut());
  restore_.SetMode(TerminalRestore::Mode::kBracketedPaste, true);
  screen_.Draw(cells_, viewport_, box_ ? &*box_ : nullptr);
}

}  // namespace korvadel

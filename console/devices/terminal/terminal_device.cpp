#include "terminal_device.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "keys.h"
#include "terminal_probe.h"
#include "terminal_title.h"
#include "write_all.h"

namespace korvadel {

namespace {
// How long the rest of an escape sequence may take before the Escape counts as a key alone.
constexpr int kEscapeSequenceWaitMs = 100;
constexpr std::size_t kReadSize = 256;
}  // namespace

std::unique_ptr<TerminalDevice> TerminalDevice::Open(std::string& whyNot) {
  whyNot = WhyTerminalUnusable(STDIN_FILENO, STDOUT_FILENO);
  if (!whyNot.empty()) return nullptr;
  std::unique_ptr<TerminalDevice> device(new TerminalDevice(STDIN_FILENO, STDOUT_FILENO));
  if (!device->screen_.Start(stdin, stdout)) {
    whyNot = "ncurses cannot drive this terminal";
    return nullptr;
  }
  device->viewport_.Fit(device->screen_.Rows(), device->screen_.Columns());
  return device;
}

TerminalDevice::TerminalDevice(int inputFd, int outputFd)
    : inputFd_(inputFd), outputFd_(outputFd), restore_(outputFd) {}

void TerminalDevice::ShowTitle(std::string_view title) {
  if (!restore_.TitleIsPushed()) {
    restore_.NoteTitlePushed();
    WriteAll(outputFd_, kPushTitle);
  }
  WriteAll(outputFd_, SetTitleSequence(title));
}

void TerminalDevice::ShowScreen(const ScreenView& view) {
  cells_ = view.screen;
  viewport_.Follow(cells_.CursorRow(), cells_.CursorColumn());
  Redraw();
}

DeviceEvent TerminalDevice::WaitForEvent() {
  for (;;) {
    const auto input = NextInput(true);
    if (!input) continue;
    if (const auto event = Act(*input)) return *event;
  }
}

std::optional<DeviceEvent> TerminalDevice::PollEvent() {
  while (const auto input = NextInput(false)) {
    if (const auto event = Act(*input)) return event;
  }
  return std::nullopt;
}

void TerminalDevice::ShowMessageBox(std::string_view message) {
  box_.emplace(std::string(message), viewport_.Rows(), viewport_.Columns());
  restore_.ReportMouse(true);
  Redraw();
  bool pressedOnButton = false;
  for (;;) {
    const auto input = NextInput(true);
    if (input && DismissesBox(*input, pressedOnButton)) break;
  }
  restore_.ReportMouse(false);
  box_.reset();
}

void TerminalDevice::Close() {
  if (closed_) return;
  closed_ = true;
  restore_.ReportMouse(false);
  screen_.End();
  restore_.NoteScreenGivenBack();
  restore_.Undo();
}

std::optional<TerminalInput> TerminalDevice::NextInput(bool wait) {
  for (;;) {
    if (const auto event = signals_.Take()) {
      if (event->kind == DeviceEvent::Kind::kBreak) return TerminalInput::Break();
      return TerminalInput::Close();
    }
    if (signals_.TakeResize()) Resize();
    while (unreadNext_ < unread_.size()) {
      const auto byte = static_cast<std::uint8_t>(unread_[unreadNext_++]);
      if (const auto input = decoder_.Feed(byte)) return input;
    }
    if (hungUp_) return TerminalInput::Close();
    if (!ReadInput(wait)) return std::nullopt;
  }
}

bool TerminalDevice::ReadInput(bool wait) {
  const int timeout = !wait ? 0 : decoder_.Pending() ? kEscapeSequenceWaitMs : -1;
  pollfd fds[] = {{inputFd_, POLLIN, 0}, {signals_.Descriptor(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeout);
  if (ready < 0) {
    if (errno != EINTR) hungUp_ = true;  // never a busy loop on a terminal that cannot be read
    return true;
  }
  if (ready == 0) {
    if (wait) decoder_.Idle();
    return wait;
  }
  if (fds[1].revents != 0) return true;
  if ((fds[0].revents & POLLIN) != 0) {
    char bytes[kReadSize];
    const ssize_t got = read(inputFd_, bytes, sizeof bytes);
    if (got > 0) {
      unread_.assign(bytes, static_cast<std::size_t>(got));
      unreadNext_ = 0;
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      hungUp_ = true;
    }
  } else if (fds[0].revents != 0) {
    hungUp_ = true;
  }
  return true;
}

std::optional<DeviceEvent> TerminalDevice::Act(const TerminalInput& input) {
  switch (input.kind) {
    case TerminalInput::Kind::kKey:
      return DeviceEvent::Key(input.key);
    case TerminalInput::Kind::kBreak:
      return DeviceEvent::Break();
    case TerminalInput::Kind::kClose:
      return DeviceEvent::Close();
    case TerminalInput::Kind::kView:
      viewport_.Move(input.view);
      Redraw();
      return std::nullopt;
    case TerminalInput::Kind::kPress:
    case TerminalInput::Kind::kRelease:
      return std::nullopt;
  }
  return std::nullopt;
}

// Enter, Space, a click on OK (pressed and released there), or the window being closed.
bool TerminalDevice::DismissesBox(const TerminalInput& input, bool& pressedOnButton) const {
  switch (input.kind) {
    case TerminalInput::Kind::kKey:
      return input.key == keys::kEnter || input.key == ' ';
    case TerminalInput::Kind::kClose:
      return true;
    case TerminalInput::Kind::kPress:
      pressedOnButton = box_->OnButton(input.row, input.column);
      return false;
    case TerminalInput::Kind::kRelease:
      return std::exchange(pressedOnButton, false) && box_->OnButton(input.row, input.column);
    case TerminalInput::Kind::kBreak:
    case TerminalInput::Kind::kView:
      return false;
  }
  return false;
}

void TerminalDevice::Resize() {
  screen_.UpdateSize();
  viewport_.Fit(screen_.Rows(), screen_.Columns());
  viewport_.Follow(cells_.CursorRow(), cells_.CursorColumn());
  if (box_) {
    std::string message = std::move(box_->message);
    box_.emplace(std::move(message), viewport_.Rows(), viewport_.Columns());
  }
  Redraw();
}

void TerminalDevice::Redraw() {
  if (!restore_.ScreenIsTaken()) restore_.NoteScreenTaken(screen_.GiveBackSequence());
  screen_.Draw(cells_, viewport_, box_ ? &*box_ : nullptr);
}

}  // namespace korvadel

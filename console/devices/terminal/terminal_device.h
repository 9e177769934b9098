#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "console_device.h"
#include "device_signals.h"
#include "message_box.h"
#include "terminal_input.h"
#include "terminal_key_decoder.h"
#include "terminal_restore.h"
#include "terminal_screen.h"
#include "viewport.h"

namespace korvadel {

// The console full screen in the user's terminal: ncurses on the alternate screen, the caption
// as the terminal's title. Keys are read raw and decoded here; the view keys move the view of a
// terminal smaller than the screen, Alt+F4 and the terminal going away close the window. The
// terminal is left as it was, however the program ends.
class TerminalDevice final : public ConsoleDevice {
 public:
  // On standard input and output; none, and the one-line reason why, when it cannot run there.
  static std::unique_ptr<TerminalDevice> Open(std::string& whyNot);
  ~TerminalDevice() override { Close(); }

  void ShowTitle(std::string_view title) override;
  void ShowScreen(const ScreenView& view) override;
  DeviceEvent WaitForEvent() override;
  std::optional<DeviceEvent> PollEvent() override;
  void ShowMessageBox(std::string_view message) override;
  void Close() override;

 private:
  TerminalDevice(int inputFd, int outputFd);

  // The next input, signals and the terminal's end included; without `wait`, none when nothing
  // has arrived.
  std::optional<TerminalInput> NextInput(bool wait);
  // Reads what the terminal sent; false when nothing came and `wait` is not set.
  bool ReadInput(bool wait);
  // The console's event for an input, or none when the device dealt with it itself.
  std::optional<DeviceEvent> Act(const TerminalInput& input);
  bool DismissesBox(const TerminalInput& input, bool& pressedOnButton) const;
  void Resize();
  void Redraw();

  int inputFd_;
  int outputFd_;
  TerminalRestore restore_;
  DeviceSignals signals_{DeviceSignals::Resize::kWatch};
  TerminalScreen screen_;
  TerminalKeyDecoder decoder_;
  Viewport viewport_;
  ScreenBuffer cells_;  // as the console last showed them
  std::optional<MessageBox> box_;
  std::string unread_;  // bytes read, from unreadNext_ on not yet decoded
  std::size_t unreadNext_ = 0;
  bool hungUp_ = false;
  bool closed_ = false;
};

}  // namespace korvadel

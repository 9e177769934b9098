#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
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
// as the terminal's title, the part of the screen in view where the console puts it. Keys are
// read raw from standard input and decoded here into console inputs; a click on the error box's
// OK is found here. The screen is drawn on standard output, which may be another terminal. The
// terminal going away is a close request. The terminals are left as they were, however the
// program ends. Nothing it does throws: it runs inside the plugin.
class TerminalDevice final : public ConsoleDevice {
 public:
  // On standard input and output; none, and the one-line reason why, when it cannot run there.
  static std::unique_ptr<TerminalDevice> Open(std::string& whyNot);
  ~TerminalDevice() override { Close(); }

  void ShowTitle(std::string_view title) noexcept override;
  void ShowScreen(const ScreenView& view) noexcept override;
  CellExtent VisibleCells() const noexcept override {
    return {screen_.ViewRows(), screen_.Columns()};
  }
  ConsoleInput WaitForInput() noexcept override;
  std::optional<ConsoleInput> PollInput() noexcept override;
  bool ShowMessageBox(std::string_view message) noexcept override;
  void Close() noexcept override;
  // A text agent of the system's may ask in the terminal while the console lends it.
  PasswordAgent WhichPasswordAgent() const noexcept override { return PasswordAgent::kTerminal; }
  int SignalDescriptor() const noexcept override { return signals_.EndingDescriptor(); }
  void LendTerminal() noexcept override;
  void ReclaimTerminal() noexcept override;

 private:
  enum class Read { kNothing, kQuiet, kSomething };

  TerminalDevice(int inputFd, int outputFd);

  // The next input, signals and the terminal's end included; without `wait`, none when nothing
  // has arrived.
  std::optional<TerminalInput> NextInput(bool wait);
  // Reads what the terminal sent: nothing when nothing came and `wait` is not set, quiet when
  // the wait for the rest of an escape sequence ran out.
  Read ReadInput(bool wait);
  // The console's input, or none: mouse buttons mean something only as a click on OK.
  std::optional<ConsoleInput> Translate(const TerminalInput& input);
  void Resize();
  // Ctrl+Z from the shell (SIGTSTP): lends the terminal, stops, and on SIGCONT takes it again
  // and draws it anew.
  void Stop();
  // A continue after a stop the program never saw (SIGSTOP): the shell had the terminal and put
  // its own modes back, so it is taken again, as after a Ctrl+Z.
  void TakeTerminalBack();
  // The hint how to close over the screen's last row, where the terminal has no row under the
  // screen for it, after a break: until `hintUntil_` or the next key.
  void HideHint();
  // The milliseconds a wait may take before the hint goes; -1 while it is not shown.
  int HintTimeLeft() const;
  // Writes to the terminal; one that fails means the terminal has gone.
  void Write(std::string_view bytes);
  // The box centred over the part of the screen the terminal shows.
  MessageBox BoxOverView(std::string message) const;
  void Redraw();

  int inputFd_;
  int outputFd_;
  std::string title_;
  TerminalRestore restore_;
  DeviceSignals signals_{DeviceSignals::Watch::kTerminal};
  TerminalScreen screen_;
  TerminalKeyDecoder decoder_;
  ScreenBuffer cells_;  // as the console last showed them
  Viewport viewport_;
  std::optional<MessageBox> box_;
  DialoguePhase phase_ = DialoguePhase::kRunning;
  std::optional<std::chrono::steady_clock::time_point> hintUntil_;
  bool pressedOnButton_ = false;
  std::deque<ConsoleInput> pasted_;  // the inputs of a paste, not yet given to the console
  std::string unread_;               // bytes read, from unreadNext_ on not yet decoded
  std::size_t unreadNext_ = 0;
  bool hungUp_ = false;
  bool closed_ = false;
};

}  // namespace korvadel

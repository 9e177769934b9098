#pragma once

#include <optional>
#include <string>

#include "console_device.h"
#include "device_signals.h"
#include "input_terminal.h"
#include "stream_input.h"
#include "stream_key_decoder.h"
#include "stream_printer.h"
#include "typed_line_echo.h"

namespace korvadel {

// The console on standard input and output, for scripts and pipes. Keys are read only while the
// console waits, and nothing after the program's last line is consumed. End of input is the
// window being closed. The error box is its message on standard error. A write that waits for
// its reader still hears the signals; output that cannot be written is an output failure. Typed
// at a terminal that does not show the output, the line being typed is echoed by the device, so
// that a reader of the output that shows it (tee) shows each typed line once.
class StreamDevice final : public ConsoleDevice {
 public:
  StreamDevice(int inputFd, int outputFd, int errorFd);

  void ShowTitle(std::string_view) override {}
  void ShowScreen(const ScreenView& view) override;
  CellExtent VisibleCells() const override { return {}; }
  ConsoleInput WaitForInput() override;
  std::optional<ConsoleInput> PollInput() override;
  std::size_t TakeTypedRun(char32_t* out, std::size_t max) override;
  void DropTypedRun(std::u32string_view stops) override;
  bool ShowMessageBox(std::string_view message) override;
  void Close() override;
  std::string_view OutputFailure() const override { return failure_; }
  int SignalDescriptor() const override { return signals_.EndingDescriptor(); }

 private:
  enum class Written { kAll, kInterrupted, kFailed };

  // Writes what is pending to the terminal's echo and to standard output; stops early at a signal
  // or a failure.
  Written Flush();
  // Writes `bytes` to `fd`, erasing what was written; stops early as Flush does.
  Written WriteWatching(int fd, std::string& bytes, bool neverBlocks);
  // A signal's input, once a write it cut short has given it up.
  std::optional<ConsoleInput> TakeSignal();
  // A last line without its line end still counts as ended by Enter; then the input ends.
  ConsoleInput EndOfInput();
  // Whether a run of the input at hand may be taken, or dropped, without the key path: only
  // between whole characters, and never past a signal, a failure or the end.
  bool RunMayBeTaken() const;
  // A stop that came: the terminal as it was while the program is stopped. False when none came.
  bool TakeStop();

  int outputFd_;
  int errorFd_;
  bool outputNeverBlocks_;
  InputTerminal terminal_;
  DeviceSignals signals_;
  StreamInput input_;
  StreamKeyDecoder decoder_;
  StreamPrinter printer_;
  TypedLineEcho echo_;
  std::string echoPending_;                   // echo not yet written
  std::string pending_;                       // output not yet written
  std::optional<ConsoleInput> interruption_;  // the signal that cut a write short
  std::string failure_;
  // The console's view shows a line being typed that holds a character.
  bool lineOpen_ = false;
  // The last byte was the terminal's end-of-file key, which handed a line over without Enter.
  bool endOfFileKeyLast_ = false;
  bool inputEnded_ = false;
};

}  // namespace korvadel

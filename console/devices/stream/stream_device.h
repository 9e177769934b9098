#pragma once

#include <optional>
#include <string>

#include "console_device.h"
#include "device_signals.h"
#include "stream_input.h"
#include "stream_key_decoder.h"
#include "stream_printer.h"

namespace korvadel {

// The console on standard input and output, for scripts and pipes. Keys are read only while the
// console waits, and nothing after the program's last line is consumed. End of input is the
// window being closed. The error box is its message on standard error. A write that waits for
// its reader still hears the signals; output that cannot be written is an output failure.
class StreamDevice final : public ConsoleDevice {
 public:
  StreamDevice(int inputFd, int outputFd, int errorFd);

  void ShowTitle(std::string_view) override {}
  void ShowScreen(const ScreenView& view) override;
  CellExtent VisibleCells() const override { return {}; }
  ConsoleInput WaitForInput() override;
  std::optional<ConsoleInput> PollInput() override;
  bool ShowMessageBox(std::string_view message) override;
  void Close() override;
  std::string_view OutputFailure() const override { return failure_; }

 private:
  enum class Written { kAll, kInterrupted, kFailed };

  // Writes what is pending to standard output; stops early at a signal or a failure.
  Written Flush();
  // Writes `bytes` to `fd`, erasing what was written; stops early as Flush does.
  Written WriteWatching(int fd, std::string& bytes, bool neverBlocks);
  // A signal's input, once a write it cut short has given it up.
  std::optional<ConsoleInput> TakeSignal();
  // A last line without its line end still counts as ended by Enter; then the input ends.
  ConsoleInput EndOfInput();

  int outputFd_;
  int errorFd_;
  bool outputNeverBlocks_;
  DeviceSignals signals_;
  StreamInput input_;
  StreamKeyDecoder decoder_;
  StreamPrinter printer_;
  std::string pending_;                       // output not yet written
  std::optional<ConsoleInput> interruption_;  // the signal that cut a write short
  std::string failure_;
  // Keys were taken since the last Enter: a line is open.
  bool lineOpen_ = false;
  bool inputEnded_ = false;
};

}  // namespace korvadel

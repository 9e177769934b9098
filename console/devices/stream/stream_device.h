#pragma once

#include <string>

#include "console_device.h"
#include "device_signals.h"
#include "stream_key_decoder.h"
#include "stream_printer.h"

namespace korvadel {

// The console on standard input and output, for scripts and pipes. Keys are read only while the
// console waits, one byte at a time, so nothing after the program's last line is consumed. End
// of input is the window being closed. The error box is its message on standard error.
class StreamDevice final : public ConsoleDevice {
 public:
  StreamDevice(int inputFd, int outputFd, int errorFd);

  void ShowTitle(std::string_view) override {}
  void ShowScreen(const ScreenView& view) override;
  CellExtent VisibleCells() const override { return {}; }
  ConsoleInput WaitForInput() override;
  std::optional<ConsoleInput> PollInput() override { return signals_.Take(); }
  bool ShowMessageBox(std::string_view message) override;
  void Close() override { Flush(); }

 private:
  void Flush();
  ConsoleInput EndOfInput();

  int inputFd_;
  int outputFd_;
  int errorFd_;
  DeviceSignals signals_;
  StreamKeyDecoder decoder_;
  StreamPrinter printer_;
  std::string pending_;  // output not yet written
  // Keys were taken since the last Enter: a line is open.
  bool lineOpen_ = false;
  bool inputEnded_ = false;
};

}  // namespace korvadel

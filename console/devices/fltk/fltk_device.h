#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>

#include "console_device.h"
#include "device_signals.h"
#include "fltk_console_window.h"
#include "fltk_message_box.h"
#include "icon_shape.h"
#include "loop_watch.h"
#include "queued_inputs.h"
#include "x_faults.h"

namespace korvadel {

// The light window under X11: FLTK draws the cells straight onto it, and screen readers cannot
// read it. Its events are handled only when the console asks for inputs; a signal also ends
// FLTK's wait for the X server.
class FltkDevice final : public ConsoleDevice {
 public:
  // `scale` is the screen's resolution against 96 dpi (see ScaleForDpi); `programName` names the
  // program in its messages, `desktopId` is the name of its launcher.
  FltkDevice(double scale, const char* programName, const char* desktopId,
             std::span<const IconShape> iconMark);
  ~FltkDevice() override;
  FltkDevice(const FltkDevice&) = delete;
  FltkDevice& operator=(const FltkDevice&) = delete;

  void ShowTitle(std::string_view title) noexcept override;
  void ShowScreen(const ScreenView& view) noexcept override { window_.Show(view); }
  CellExtent VisibleCells() const noexcept override { return window_.VisibleCells(); }
  ConsoleInput WaitForInput() noexcept override;
  std::optional<ConsoleInput> PollInput() noexcept override;
  bool ShowMessageBox(std::string_view message) noexcept override;
  void Close() noexcept override;
  void CopySelection() noexcept override { window_.CopySelection(); }
  void Paste(PasteSource source) noexcept override { window_.Paste(source); }
  void Zoom(ZoomStep step) noexcept override { window_.Zoom(step); }
  PasswordAgent WhichPasswordAgent() const noexcept override { return PasswordAgent::kDesktop; }
  int SignalDescriptor() const noexcept override { return signals_.EndingDescriptor(); }

 private:
  static void OnSignal(int descriptor, void* device);

  std::string desktopId_;
  DeviceSignals signals_;
  LoopWatch watch_;
  std::deque<ConsoleInput> inputs_;
  XFaults faults_;
  FltkConsoleWindow window_;
  std::optional<FltkMessageBox> box_;
};

}  // namespace korvadel

#pragma once

#include <gtk/gtk.h>

#include <deque>
#include <optional>
#include <string>

#include "console_device.h"
#include "device_signals.h"
#include "gtk_console_window.h"
#include "gtk_message_box.h"
#include "queued_inputs.h"

namespace korvadel {

// The window for Wayland and for screen readers: GTK 4 shows the screen as text that AT-SPI
// reads. Its events are handled only when the console asks for inputs.
class GtkDevice final : public ConsoleDevice {
 public:
  // `scale` is the desktop's text scaling against 96 dpi (see ScaleForDpi).
  GtkDevice(double scale, const char* desktopId);
  ~GtkDevice() override;
  GtkDevice(const GtkDevice&) = delete;
  GtkDevice& operator=(const GtkDevice&) = delete;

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
  static gboolean OnSignal(gint descriptor, GIOCondition condition, gpointer device);

  DeviceSignals signals_;
  guint signalSource_ = 0;
  std::deque<ConsoleInput> inputs_;
  GtkConsoleWindow window_;
  std::optional<GtkMessageBox> box_;
};

}  // namespace korvadel

#include "gtk_device.h"

#include <glib-unix.h>

#include "display_loss.h"
#include "shown_text.h"

namespace korvadel {

namespace {
// Enough rounds of GLib's loop for what a poll finds waiting (a frame, a few events), never so
// many that a stream of events could hold the console up.
constexpr int kPollRounds = 16;

void HandleWhatWaits() {
  for (int round = 0; round < kPollRounds && g_main_context_iteration(nullptr, FALSE); ++round) {
  }
}
}  // namespace

GtkDevice::GtkDevice(double scale, const char* desktopId) : window_(scale, desktopId, inputs_) {
  CloseOnDisplayLoss(gdk_display_get_default(), inputs_);
  if (signals_.Descriptor() >= 0) {
    signalSource_ = g_unix_fd_add(signals_.Descriptor(), G_IO_IN, OnSignal, this);
  }
}

GtkDevice::~GtkDevice() {
  if (signalSource_ != 0) g_source_remove(signalSource_);
  Close();
}

void GtkDevice::ShowTitle(std::string_view title) noexcept { window_.ShowTitle(ShownUtf8(title)); }

ConsoleInput GtkDevice::WaitForInput() noexcept {
  for (;;) {
    if (const auto input = TakeFirst(inputs_)) return *input;
    g_main_context_iteration(nullptr, TRUE);
  }
}

std::optional<ConsoleInput> GtkDevice::PollInput() noexcept {
  HandleWhatWaits();
  return TakeFirst(inputs_);
}

bool GtkDevice::ShowMessageBox(std::string_view message) noexcept {
  window_.SayWritten();
  box_.emplace(ShownUtf8(message), window_.Window(), inputs_);
  return true;
}

void GtkDevice::Close() noexcept {
  box_.reset();
  window_.Close();
  // The window's going reaches the display before the program ends.
  HandleWhatWaits();
}

gboolean GtkDevice::OnSignal(gint, GIOCondition, gpointer device) {
  auto& self = *static_cast<GtkDevice*>(device);
  QueueSignals(self.signals_, self.inputs_);
  return G_SOURCE_CONTINUE;
}

}  // namespace korvadel

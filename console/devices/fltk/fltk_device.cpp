/*
 * Runs FLTK's event loop on the console's demand and gathers its inputs in one queue. The window,
 * the message box, the fault handler and the signal callback all get inputs_, and WaitForInput and
 * PollInput take from it.
 */
#include "fltk_device.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include "shown_text.h"
#include "window_identity.h"

namespace korvadel {

namespace {
constexpr double kForever = 1e20;
}  // namespace

// fl_display must be open by now: its connection number is read here.
FltkDevice::FltkDevice(double scale, const char* programName, const char* desktopId,
                       std::span<const IconShape> iconMark)
    : desktopId_(desktopId),
      watch_(signals_.Descriptor(), ConnectionNumber(fl_display)),
      faults_(fl_display, programName, inputs_),
      window_(scale, desktopId_.c_str(), inputs_) {
  SetProgramIcon(window_, iconMark);
  if (signals_.Descriptor() >= 0) Fl::add_fd(signals_.Descriptor(), FL_READ, OnSignal, this);
}

FltkDevice::~FltkDevice() {
  if (signals_.Descriptor() >= 0) Fl::remove_fd(signals_.Descriptor());
}

void FltkDevice::ShowTitle(std::string_view title) noexcept { window_.ShowTitle(ShownUtf8(title)); }

ConsoleInput FltkDevice::WaitForInput() noexcept {
  for (;;) {
    // Looked at before waiting, since one round of events can queue several inputs.
    if (const auto input = TakeFirst(inputs_)) return *input;
    Fl::wait(kForever);
  }
}

std::optional<ConsoleInput> FltkDevice::PollInput() noexcept {
  Fl::check();
  return TakeFirst(inputs_);
}

bool FltkDevice::ShowMessageBox(std::string_view message) noexcept {
  box_.emplace(ShownUtf8(message), window_.CellScale(), desktopId_.c_str(), inputs_);
  box_->ShowOver(window_, window_.TypedRows());
  return true;
}

void FltkDevice::Close() noexcept {
  box_.reset();
  window_.hide();
  // Sends the hiding to the X server without another round of the loop.
  Fl::flush();
}

void FltkDevice::OnSignal(int, void* device) {
  auto& self = *static_cast<FltkDevice*>(device);
  QueueSignals(self.signals_, self.inputs_);
  self.watch_.Taken();
}

}  // namespace korvadel

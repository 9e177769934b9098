/*
 * Merges window input and signals into one queue, `events_`, which the waiting and polling calls
 * empty from the front. Both sources are filled from FLTK callbacks, so nothing new arrives unless
 * FLTK's loop runs.
 */
#include "window_device.h"

#include <FL/Fl.H>

#include "cp1252.h"
#include "window_message_box.h"

namespace korvadel {

namespace {
constexpr double kForever = 1e20;
}  // namespace

WindowDevice::WindowDevice(const CellFont& font, const char* programName)
    : programName_(programName), window_(font, programName_.c_str(), events_) {
  if (signals_.Descriptor() >= 0) Fl::add_fd(signals_.Descriptor(), FL_READ, OnSignal, this);
}

WindowDevice::~WindowDevice() {
  // The registration holds `this`, so it must not outlive the device.
  if (signals_.Descriptor() >= 0) Fl::remove_fd(signals_.Descriptor());
}

void WindowDevice::ShowTitle(std::string_view title) noexcept {
  window_.copy_label(Utf8FromCp1252(title).c_str());
}

DeviceEvent WindowDevice::WaitForEvent() noexcept {
  for (;;) {
    // Looking before waiting returns an event already queued without blocking; FLTK may also wake
    // with nothing for the queue, hence the loop.
    if (const auto event = TakeEvent()) return *event;
    Fl::wait(kForever);
  }
}

std::optional<DeviceEvent> WindowDevice::PollEvent() noexcept {
  Fl::check();
  return TakeEvent();
}

void WindowDevice::ShowMessageBox(std::string_view message) noexcept {
  WindowMessageBox box(Utf8FromCp1252(message), programName_.c_str());
  box.RunOver(window_);
}

void WindowDevice::Close() noexcept {
  window_.hide();
  // Sends the hide to the display now, without relying on a later pass of the event loop.
  Fl::flush();
}

void WindowDevice::OnSignal(int, void* device) {
  auto& self = *static_cast<WindowDevice*>(device);
  while (const auto event = self.signals_.Take()) self.events_.push_back(*event);
}

std::optional<DeviceEvent> WindowDevice::TakeEvent() {
  if (events_.empty()) return std::nullopt;
  const DeviceEvent event = events_.front();
  events_.pop_front();
  return event;
}

}  // namespace korvadel

#include "scripted_device.h"

namespace korvadel {

void ScriptedDevice::Type(std::string_view keys) {
  for (const char c : keys) waitEvents_.push_back(DeviceEvent::Key(static_cast<std::uint8_t>(c)));
}

std::string ScriptedDevice::Cursor() const {
  return std::to_string(cursorRow_) + "," + std::to_string(cursorColumn_);
}

void ScriptedDevice::ShowScreen(const ScreenView& view) {
  const ScreenBuffer& screen = view.screen;
  rows_.clear();
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    std::string text;
    for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
      text.push_back(static_cast<char>(screen.Cell(row, column)));
    }
    text.erase(text.find_last_not_of(' ') + 1);
    rows_.push_back(text);
  }
  while (!rows_.empty() && rows_.back().empty()) rows_.pop_back();
  cursorRow_ = screen.CursorRow();
  cursorColumn_ = screen.CursorColumn();
}

DeviceEvent ScriptedDevice::WaitForEvent() {
  ++waits;
  if (waitEvents_.empty()) return DeviceEvent::Close();
  const DeviceEvent event = waitEvents_.front();
  waitEvents_.pop_front();
  return event;
}

std::optional<DeviceEvent> ScriptedDevice::PollEvent() {
  if (pollEvents_.empty()) return std::nullopt;
  const DeviceEvent event = pollEvents_.front();
  pollEvents_.pop_front();
  return event;
}

}  // namespace korvadel

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "screen_buffer.h"

namespace korvadel {

// What a device tells the console.
struct DeviceEvent {
  enum class Kind { kKey, kBreak, kClose };
  Kind kind = Kind::kKey;
  std::uint8_t key = 0;  // a Windows-1252 code, for kKey

  static DeviceEvent Key(std::uint8_t code) { return {Kind::kKey, code}; }
  static DeviceEvent Break() { return {Kind::kBreak, 0}; }
  static DeviceEvent Close() { return {Kind::kClose, 0}; }
};

// The console's state as a device shows it.
struct ScreenView {
  const ScreenBuffer& screen;
  // Where the line being typed began; unset when no line is being typed. A device that writes
  // rows as a stream holds the typed characters back until their Enter.
  std::optional<ScreenPosition> lineInputStart;
};

// The one interface between the console and the thing that shows it. A device moves keys in and
// shows the console's state out; it keeps no console logic. Texts are Windows-1252.
class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;

  virtual void ShowTitle(std::string_view title) = 0;
  virtual void ShowScreen(const ScreenView& view) = 0;
  // Blocks until a key, a break or the close of the window.
  virtual DeviceEvent WaitForEvent() = 0;
  // Never blocks: what arrived since the last call, if anything.
  virtual std::optional<DeviceEvent> PollEvent() = 0;
  // The run-time error box; returns once the user has dismissed it.
  virtual void ShowMessageBox(std::string_view message) = 0;
  // The window closes; nothing is shown after this.
  virtual void Close() = 0;
};

}  // namespace korvadel

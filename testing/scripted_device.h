#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console_device.h"

namespace korvadel {

// A device for tests: events come from a script, and what the console showed is recorded. When
// the script runs out, the window is closed.
class ScriptedDevice final : public ConsoleDevice {
 public:
  // Each character of `keys` is one key; the events are waited for in order.
  void Type(std::string_view keys);
  void Press(DeviceEvent event) { waitEvents_.push_back(event); }
  // Events the console finds when it polls after an output.
  void QueueForPoll(DeviceEvent event) { pollEvents_.push_back(event); }

  // The rows of the last screen shown, trailing blank rows left out.
  std::vector<std::string> Rows() const { return rows_; }
  std::string Cursor() const;

  std::vector<std::string> titles;
  std::vector<std::string> messages;
  int waits = 0;
  bool closed = false;

  void ShowTitle(std::string_view title) override { titles.emplace_back(title); }
  void ShowScreen(const ScreenView& view) override;
  DeviceEvent WaitForEvent() override;
  std::optional<DeviceEvent> PollEvent() override;
  void ShowMessageBox(std::string_view message) override { messages.emplace_back(message); }
  void Close() override { closed = true; }

 private:
  std::deque<DeviceEvent> waitEvents_;
  std::deque<DeviceEvent> pollEvents_;
  std::vector<std::string> rows_;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
};

}  // namespace korvadel

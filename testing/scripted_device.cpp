/*
 * Feeds scripted inputs to the console and records what it shows and requests. Waited and polled
 * inputs have separate queues, so one is never delivered through the other. An empty wait queue
 * yields a close request, which ends a script instead of blocking. Showing a screen replaces the
 * rows and cursor but appends to the phases and view corners.
 */
#include "scripted_device.h"

#include <algorithm>

#include "cp1252.h"
#include "pasted_text.h"

namespace korvadel {

void ScriptedDevice::Type(std::string_view keys) {
  for (const char c : keys) {
    waitInputs_.push_back(ConsoleInput::Character(UnicodeFromCp1252(static_cast<std::uint8_t>(c))));
  }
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
    // On a blank row the search gives npos, and npos + 1 wraps to 0, which erases the whole row.
    text.erase(text.find_last_not_of(' ') + 1);
    rows_.push_back(text);
  }
  while (!rows_.empty() && rows_.back().empty()) rows_.pop_back();
  cursorRow_ = screen.CursorRow();
  cursorColumn_ = screen.CursorColumn();
  phases.push_back(view.phase);
  viewCorners.push_back(std::to_string(view.viewport.Top()) + "," +
                        std::to_string(view.viewport.Left()));
}

void ScriptedDevice::Paste(PasteSource source) {
  requests.push_back(source == PasteSource::kClipboard ? "paste clipboard" : "paste primary");
  const std::vector<ConsoleInput> pasted = PastedInputs(pasteText);
  // Goes in at the front, in order, so pasted text arrives before keys still waiting in the
  // script.
  waitInputs_.insert(waitInputs_.begin(), pasted.begin(), pasted.end());
}

void ScriptedDevice::Zoom(ZoomStep step) {
  static constexpr const char* kSteps[] = {"zoom in", "zoom out", "zoom back"};
  // Indexed by the enum's value, so the table must keep the order of ZoomStep.
  requests.push_back(kSteps[static_cast<int>(step)]);
}

ConsoleInput ScriptedDevice::WaitForInput() {
  ++waits;
  if (waitInputs_.empty()) return ConsoleInput::CloseRequest();
  const ConsoleInput input = waitInputs_.front();
  waitInputs_.pop_front();
  return input;
}

std::optional<ConsoleInput> ScriptedDevice::PollInput() {
  if (pollInputs_.empty()) return std::nullopt;
  const ConsoleInput input = pollInputs_.front();
  pollInputs_.pop_front();
  return input;
}

// With "abcde" and a max of 3, successive calls give "abc", "de" and then nothing.
std::size_t ScriptedDevice::TakeTypedRun(char32_t* out, std::size_t max) {
  const std::size_t length = std::min(max, typedRun.size());
  std::copy_n(typedRun.begin(), length, out);
  typedRun.erase(0, length);
  return length;
}

}  // namespace korvadel

#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console_device.h"

namespace korvadel {

// A device for tests: inputs come from a script, and what the console showed is recorded. When
// the script runs out, the window is closed.
class ScriptedDevice final : public ConsoleDevice {
 public:
  // Each Windows-1252 character of `keys` is typed; the inputs are waited for in order.
  void Type(std::string_view keys);
  void Press(ConsoleInput input) { waitInputs_.push_back(input); }
  // Inputs the console finds when it polls after an output.
  void QueueForPoll(ConsoleInput input) { pollInputs_.push_back(input); }

  // The rows of the last screen shown, trailing blank rows left out.
  std::vector<std::string> Rows() const { return rows_; }
  std::string Cursor() const;

  std::vector<std::string> titles;
  std::vector<std::string> messages;
  // The top left cell of the view, each time the screen was shown.
  std::vector<std::string> viewCorners;
  CellExtent visibleCells;
  // Whether the error box waits for an answer, as a window's or a terminal's does.
  bool boxWaits = false;
  // Once set, the device says its output could not be shown.
  std::string outputFailure;
  int waits = 0;
  bool closed = false;

  void ShowTitle(std::string_view title) override { titles.emplace_back(title); }
  void ShowScreen(const ScreenView& view) override;
  CellExtent VisibleCells() const override { return visibleCells; }
  ConsoleInput WaitForInput() override;
  std::optional<ConsoleInput> PollInput() override;
  // Gives `typedRun` once, as a device with a run of text at hand does.
  std::size_t TakeTypedRun(char32_t* out, std::size_t max) override;
  // Drops the rest of `typedRun`, which holds text only, and counts the calls.
  void DropTypedRun(std::u32string_view) override {
    typedRun.clear();
    ++drops;
  }
  std::u32string typedRun;
  int drops = 0;
  bool ShowMessageBox(std::string_view message) override {
    messages.emplace_back(message);
    return boxWaits;
  }
  void Close() override { closed = true; }
  // Recorded in `requests`; a paste gives `pasteText` as the next inputs.
  void CopySelection() override { requests.push_back("copy"); }
  void Paste(PasteSource source) override;
  void Zoom(ZoomStep step) override;

  // What the console asked of the device's selection, clipboard and zoom.
  std::vector<std::string> requests;
  std::string pasteText;
  // The dialogue's phase, each time the screen was shown.
  std::vector<DialoguePhase> phases;

  std::string_view OutputFailure() const override { return outputFailure; }

 private:
  std::deque<ConsoleInput> waitInputs_;
  std::deque<ConsoleInput> pollInputs_;
  std::vector<std::string> rows_;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
};

}  // namespace korvadel

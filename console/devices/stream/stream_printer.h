#pragma once

#include <string>

#include "console_device.h"

namespace korvadel {

// The screen as a stream of rows: each row the cursor leaves is written with "\n", the row the
// cursor is on as far as it has been written. A line being typed is held back until its Enter,
// so it appears as it stands after its Backspaces. A cell is written as every screen shows it: a
// control code as a blank, so that a script's output never carries one the screen did not show.
class StreamPrinter {
 public:
  // When the terminal on standard input already echoed each typed line, it is not written again.
  explicit StreamPrinter(bool typedLinesEchoed) : typedLinesEchoed_(typedLinesEchoed) {}

  // Appends to `out` the UTF-8 text to write since the last view.
  void Update(const ScreenView& view, std::string& out);

 private:
  void AppendRow(std::string& out, const ScreenBuffer& screen, int endColumn);

  bool typedLinesEchoed_;
  bool typing_ = false;
  ScreenPosition written_;  // everything before it is on the stream
};

}  // namespace korvadel

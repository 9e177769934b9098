#pragma once

#include <optional>
#include <string>

#include "console_device.h"

namespace korvadel {

// A row of the screen as the window's text holds it, one line a row: its 80 cells as every device
// shows them, blanks included, so that the caret always stands inside its line, where a screen
// reader's review looks for it (a reader finds no caret at the end of a line).
std::u32string ShownRow(const ScreenBuffer& screen, int row);

// What turns a line's text into another's: the characters between the first and the last that
// differ replaced, so that an assistive technology hears only what changed (a typed character,
// not the whole prompt again).
struct LineEdit {
  std::size_t from = 0;
  std::size_t removed = 0;
  std::u32string replacement;
};
std::optional<LineEdit> EditBetween(const std::u32string& shown, const std::u32string& wanted);

}  // namespace korvadel

#pragma once

#include <optional>
#include <string>

#include "console_device.h"

namespace korvadel {

// A row of the screen as the window's text holds it, one line a row: its cells as every device
// shows them, without the blanks at its end, so that a screen reader reads no run of spaces
// after every row; the cursor's row keeps them up to the cursor, where the caret stands.
std::u32string ShownRow(const ScreenBuffer& screen, int row);

// What turns a line's text into another's: from its first character that differs, the rest of
// the line replaced, so that an assistive technology hears only what changed (a typed character,
// not the whole prompt again).
struct LineEdit {
  std::size_t from = 0;
  std::u32string replacement;
};
std::optional<LineEdit> EditBetween(const std::u32string& shown, const std::u32string& wanted);

}  // namespace korvadel

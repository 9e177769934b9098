#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvadel {

// The run-time error box over the part of the console the terminal shows: a stop mark and the
// message, wrapped to fit when it must, and an OK button under them. No caption. It stands in
// the middle, or above or below the cursor's row where the middle would hide it.
//
//   +-------------------------------------------+
//   |                                           |
//   |   (X)   Runtime error 106 at 59D4:000F.   |
//   |                                           |
//   |                 [  OK  ]                  |
//   +-------------------------------------------+
struct MessageBox {
  static constexpr int kMessageRow = 2;  // the first row of the message, from the box's top
  static constexpr std::string_view kStopMark = "(X)";
  static constexpr std::string_view kButton = "[  OK  ]";

  // `message` in Windows-1252, over an area of the terminal from its top left cell, in which
  // the cursor is on `cursorRow` (-1 when it is not in view).
  MessageBox(std::string message, int areaRows, int areaColumns, int cursorRow);

  bool OnButton(int row, int column) const;
  int Height() const { return static_cast<int>(lines.size()) + 5; }
  int ButtonRow() const { return top + Height() - 2; }
  int ButtonLeft() const;
  int MarkLeft() const { return left + 1 + padding; }
  int MessageLeft() const { return MarkLeft() + static_cast<int>(kStopMark.size()) + padding; }

  std::string message;
  std::vector<std::string> lines;  // the message as the box shows it
  int padding = 0;  // the blank columns around the stop mark and the message, fewer when narrow
  int top = 0;
  int left = 0;
  int width = 0;
};

// Gets ncurses ready to draw boxes; after it has the screen.
void PrepareMessageBoxes();
// Draws the box on ncurses' standard screen, over what is there.
void DrawMessageBox(const MessageBox& box);

}  // namespace korvadel

#pragma once

#include <string>
#include <string_view>

namespace korvadel {

// The run-time error box, centred over the part of the console the terminal shows: a stop mark
// and the message, and an OK button under them. No caption.
//
//   +-------------------------------------------+
//   |                                           |
//   |   (X)   Runtime error 106 at 59D4:000F.   |
//   |                                           |
//   |                 [  OK  ]                  |
//   +-------------------------------------------+
struct MessageBox {
  static constexpr int kHeight = 6;
  static constexpr int kMessageRow = 2;
  static constexpr int kButtonRow = 4;
  static constexpr std::string_view kStopMark = "(X)";
  static constexpr std::string_view kButton = "[  OK  ]";

  // `message` in Windows-1252, over an area of the terminal from its top left cell.
  MessageBox(std::string message, int areaRows, int areaColumns);

  bool OnButton(int row, int column) const;
  int ButtonLeft() const;
  int MarkLeft() const { return left + 1 + padding; }
  int MessageLeft() const { return MarkLeft() + static_cast<int>(kStopMark.size()) + padding; }

  std::string message;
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

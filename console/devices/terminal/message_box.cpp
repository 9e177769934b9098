#include "message_box.h"

#include <curses.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "cp1252.h"

namespace korvadel {

namespace {
constexpr int kWidestPadding = 3;
constexpr short kStopMarkColours = 1;  // the ncurses colour pair of the stop mark
constexpr int kButtonLength = static_cast<int>(MessageBox::kButton.size());

// Text that a terminal too narrow for the box cuts at its edge, rather than wrapping.
void PutClipped(int row, int column, const std::wstring& text) {
  const int room = std::max(0, COLS - column);
  mvaddnwstr(row, column, text.c_str(), std::min(room, static_cast<int>(text.size())));
}

std::wstring Wide(std::string_view text) {
  std::wstring wide;
  for (const char c : text) {
    wide.push_back(static_cast<wchar_t>(UnicodeFromCp1252(static_cast<std::uint8_t>(c))));
  }
  return wide;
}

void DrawFrame(const MessageBox& box) {
  const int bottom = box.top + MessageBox::kHeight - 1;
  const int right = box.left + box.width - 1;
  for (int row = box.top; row <= bottom; ++row) mvhline(row, box.left, ' ', box.width);
  mvhline_set(box.top, box.left + 1, WACS_HLINE, box.width - 2);
  mvhline_set(bottom, box.left + 1, WACS_HLINE, box.width - 2);
  mvvline_set(box.top + 1, box.left, WACS_VLINE, MessageBox::kHeight - 2);
  mvvline_set(box.top + 1, right, WACS_VLINE, MessageBox::kHeight - 2);
  mvadd_wch(box.top, box.left, WACS_ULCORNER);
  mvadd_wch(box.top, right, WACS_URCORNER);
  mvadd_wch(bottom, box.left, WACS_LLCORNER);
  mvadd_wch(bottom, right, WACS_LRCORNER);
}
}  // namespace

MessageBox::MessageBox(std::string text, int areaRows, int areaColumns) : message(std::move(text)) {
  // Borders, the stop mark and the message, with the padding before, between and after them.
  const int fixed = 2 + static_cast<int>(MessageBox::kStopMark.size() + message.size());
  padding = std::clamp((areaColumns - fixed) / 3, 0, kWidestPadding);
  width = fixed + 3 * padding;
  top = std::max(0, (areaRows - kHeight) / 2);
  left = std::max(0, (areaColumns - width) / 2);
}

int MessageBox::ButtonLeft() const { return left + (width - kButtonLength) / 2; }

bool MessageBox::OnButton(int row, int column) const {
  return row == top + kButtonRow && column >= ButtonLeft() && column < ButtonLeft() + kButtonLength;
}

void PrepareMessageBoxes() {
  if (!has_colors() || start_color() == ERR) return;
  use_default_colors();
  init_pair(kStopMarkColours, COLOR_RED, -1);
}

void DrawMessageBox(const MessageBox& box) {
  DrawFrame(box);
  const attr_t markAttributes = A_BOLD | (has_colors() ? COLOR_PAIR(kStopMarkColours) : 0);
  attron(markAttributes);
  PutClipped(box.top + MessageBox::kMessageRow, box.MarkLeft(), Wide(MessageBox::kStopMark));
  attroff(markAttributes);
  PutClipped(box.top + MessageBox::kMessageRow, box.MessageLeft(), Wide(box.message));
  attron(A_REVERSE);
  PutClipped(box.top + MessageBox::kButtonRow, box.ButtonLeft(), Wide(MessageBox::kButton));
  attroff(A_REVERSE);
}

}  // namespace korvadel

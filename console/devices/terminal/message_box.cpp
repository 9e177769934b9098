/*
 * Lays out an error box in terminal cells and draws it with ncurses. The constructor does all the
 * layout, each step resting on the one before: padding, wrapped lines, width, then the position,
 * as the height counts the lines. Drawing and the click test read the same stored geometry, so a
 * click lands where the button was drawn. Drawing leaves the refresh to the caller.
 */
#include "message_box.h"

#include <curses.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "box_placement.h"
#include "cp1252.h"

namespace korvadel {

namespace {
constexpr int kWidestPadding = 3;
constexpr short kStopMarkColours = 1;  // the ncurses colour pair of the stop mark
constexpr int kButtonLength = static_cast<int>(MessageBox::kButton.size());
constexpr int kMinimumLineLength = 1;

// The text in lines of at most `room` characters, broken at the last space that fits.
std::vector<std::string> WrappedLines(std::string_view text, int room) {
  std::vector<std::string> lines;
  const auto length = static_cast<std::size_t>(room);
  while (text.size() > length) {
    // The search includes index `length`, so a word that exactly fills the line stays whole: with
    // room 7, "Runtime error" finds the space at 7 and gives "Runtime".
    std::size_t cut = text.rfind(' ', length);
    // With no space, or only a leading one, the word is cut at the full length, so each pass takes
    // at least one character.
    if (cut == std::string_view::npos || cut == 0) cut = length;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  // Added even for an empty message, so the box has at least one message row.
  lines.emplace_back(text);
  return lines;
}

// Text that a terminal too narrow for the box cuts at its edge, rather than wrapping.
void PutClipped(int row, int column, const std::wstring& text) {
  // Never negative, because ncurses takes a count of -1 as the whole string.
  const int room = std::max(0, COLS - column);
  mvaddnwstr(row, column, text.c_str(), std::min(room, static_cast<int>(text.size())));
}

// One wide character a byte, so the byte lengths used in the layout are character counts too.
std::wstring Wide(std::string_view text) {
  std::wstring wide;
  for (const char c : text) {
    wide.push_back(static_cast<wchar_t>(UnicodeFromCp1252(static_cast<std::uint8_t>(c))));
  }
  return wide;
}

void DrawFrame(const MessageBox& box) {
  const int bottom = box.top + box.Height() - 1;
  const int right = box.left + box.width - 1;
  // Blanks what lies under the box first; done later it would wipe out the border.
  for (int row = box.top; row <= bottom; ++row) mvhline(row, box.left, ' ', box.width);
  mvhline_set(box.top, box.left + 1, WACS_HLINE, box.width - 2);
  mvhline_set(bottom, box.left + 1, WACS_HLINE, box.width - 2);
  mvvline_set(box.top + 1, box.left, WACS_VLINE, box.Height() - 2);
  mvvline_set(box.top + 1, right, WACS_VLINE, box.Height() - 2);
  mvadd_wch(box.top, box.left, WACS_ULCORNER);
  mvadd_wch(box.top, right, WACS_URCORNER);
  mvadd_wch(bottom, box.left, WACS_LLCORNER);
  mvadd_wch(bottom, right, WACS_LRCORNER);
}
}  // namespace

MessageBox::MessageBox(std::string text, int areaRows, int areaColumns, int cursorRow)
    : message(std::move(text)) {
  // Borders and the stop mark, with the padding before, between and after the mark and text.
  const int fixed = 2 + static_cast<int>(kStopMark.size());
  const int length = static_cast<int>(message.size());
  // For 31 characters in 40 columns, (40 - 5 - 31) / 3 gives 1; in 30 columns the negative result
  // becomes 0 and the message wraps at 25.
  padding = std::clamp((areaColumns - fixed - length) / 3, 0, kWidestPadding);
  const int room = std::max(kMinimumLineLength, areaColumns - fixed - 3 * padding);
  lines = WrappedLines(message, room);
  int longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, static_cast<int>(line.size()));
  // The button sets the least width, however short the message.
  width = std::max(fixed + longest + 3 * padding, kButtonLength + 2 + 2 * padding);
  left = std::max(0, (areaColumns - width) / 2);
  // Off the cursor's row where the box fits beside it.
  top = BoxTop(areaRows, Height(),
               cursorRow >= 0 ? std::optional<Band>({cursorRow, 1}) : std::nullopt);
}

int MessageBox::ButtonLeft() const { return left + (width - kButtonLength) / 2; }

bool MessageBox::OnButton(int row, int column) const {
  return row == ButtonRow() && column >= ButtonLeft() && column < ButtonLeft() + kButtonLength;
}

void PrepareMessageBoxes() {
  if (!has_colors() || start_color() == ERR) return;
  use_default_colors();
  // The background -1 is the terminal's own, which ncurses accepts here only after
  // use_default_colors().
  init_pair(kStopMarkColours, COLOR_RED, -1);
}

void DrawMessageBox(const MessageBox& box) {
  DrawFrame(box);
  const attr_t markAttributes = A_BOLD | (has_colors() ? COLOR_PAIR(kStopMarkColours) : 0);
  attron(markAttributes);
  PutClipped(box.top + MessageBox::kMessageRow, box.MarkLeft(), Wide(MessageBox::kStopMark));
  attroff(markAttributes);
  for (std::size_t i = 0; i < box.lines.size(); ++i) {
    PutClipped(box.top + MessageBox::kMessageRow + static_cast<int>(i), box.MessageLeft(),
               Wide(box.lines[i]));
  }
  attron(A_REVERSE);
  PutClipped(box.ButtonRow(), box.ButtonLeft(), Wide(MessageBox::kButton));
  attroff(A_REVERSE);
}

}  // namespace korvadel

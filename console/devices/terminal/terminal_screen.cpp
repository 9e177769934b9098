#include "terminal_screen.h"

#include <curses.h>
#include <sys/ioctl.h>

#include <algorithm>

#include "key_labels.h"
#include "message_box.h"
#include "shown_text.h"

namespace korvadel {

namespace {
// A terminfo string, or nothing when the terminal has none.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr answers null for an absent string and -1 for a name that is no string capability;
  // neither may reach std::string.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  return value;
}

// No cell shows it: a row drawn so is drawn again.
constexpr wchar_t kNotDrawn = L'\0';

// `coveredRow`: the terminal's row that something stands over, or -1.
void PlaceCursor(const ScreenBuffer& cells, const Viewport& view, bool boxShown, int coveredRow) {
  const int row = cells.CursorRow();
  const int column = cells.CursorColumn();
  const bool shown = !boxShown && view.Shows(row, column) && row - view.Top() != coveredRow;
  curs_set(shown ? 1 : 0);
  leaveok(stdscr, shown ? FALSE : TRUE);
  if (shown) move(row - view.Top(), column - view.Left());
}
}  // namespace

bool TerminalScreen::Start(std::FILE* input, std::FILE* output) {
  // The size the terminal has now, not one a shell once exported in LINES and COLUMNS.
  use_tioctl(TRUE);
  // Read before newterm, which may install ncurses' own handlers, so that End can put these
  // actions back.
  for (std::size_t i = 0; i < std::size(kNcursesSignals); ++i) {
    sigaction(kNcursesSignals[i], nullptr, &signalActions_[i]);
  }
  screen_ = newterm(nullptr, output, input);
  if (screen_ == nullptr) return false;
  outputFd_ = fileno(output);
  raw();  // Ctrl+C arrives as a key, no signal
  noecho();
  nonl();              // Enter arrives as CR
  meta(stdscr, TRUE);  // all eight bits of UTF-8
  typeahead(-1);       // a key typed meanwhile must not cut a redraw short
  PrepareMessageBoxes();
  return true;
}

void TerminalScreen::Leave() {
  if (screen_ == nullptr) return;
  endwin();
  ForgetDrawn();
}

void TerminalScreen::End() {
  if (screen_ == nullptr) return;
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  for (std::size_t i = 0; i < std::size(kNcursesSignals); ++i) {
    sigaction(kNcursesSignals[i], &signalActions_[i], nullptr);
  }
}

std::string TerminalScreen::GiveBackSequence() const {
  return Capability("sgr0") + Capability("cnorm") + Capability("rmcup");
}

void TerminalScreen::UpdateSize() {
  winsize size{};
  // A terminal that reports 0 rows or columns leaves ncurses with the size it had.
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  ForgetDrawn();
}

int TerminalScreen::Columns() const { return COLS; }

bool TerminalScreen::HasStatusRow() const { return ViewRows() < LINES; }

int TerminalScreen::StatusRow() const {
  if (HasStatusRow()) return ViewRows();
  return hintOverLastRow_ && LINES > 0 ? LINES - 1 : -1;
}

int TerminalScreen::ViewRows() const {
  const bool tooSmall = LINES < ScreenBuffer::kRows || COLS < ScreenBuffer::kColumns;
  // At 24 x 80 this gives 23 rows and a status row; 30 rows of 60 columns hold all 25 above it. A
  // single line goes to the cells.
  if (tooSmall && LINES > 1) return std::min(LINES - 1, ScreenBuffer::kRows);
  return std::min(LINES, ScreenBuffer::kRows);
}

void TerminalScreen::Draw(const ScreenBuffer& cells, const Viewport& view, const MessageBox* box) {
  if (!drawnValid_) {
    erase();  // the cells beyond the view too
    clearok(curscr, TRUE);
  }
  DrawChangedCells(cells, view);
  DrawStatusRow(view);
  drawnValid_ = true;
  if (box != nullptr) {
    DrawMessageBox(*box);
    ForgetDrawn();  // the box covers cells
  }
  PlaceCursor(cells, view, box != nullptr, HasStatusRow() ? -1 : StatusRow());
  refresh();
}

void TerminalScreen::DrawStatusRow(const Viewport& view) {
  const int row = StatusRow();
  if (row < 0) return;
  const bool overView = !HasStatusRow();
  const bool cut = view.IsCut();
  std::wstring status;
  if (cut) {
    status += view.Left() > 0 ? L"\u25C0 " : L"  ";
    status += view.Top() > 0 ? L"\u25B2" : L" ";
    status += view.Top() + view.Rows() < ScreenBuffer::kRows ? L"\u25BC " : L"  ";
  }
  const std::u32string hint = KeyHint(cut);
  status.append(hint.begin(), hint.end());
  status.resize(static_cast<std::size_t>(COLS), L' ');
  if (cut && view.Left() + view.Columns() < ScreenBuffer::kColumns) status.back() = L'\u25B6';
  if (drawnValid_ && !overView && status == statusDrawn_) return;
  statusDrawn_ = overView ? L"" : status;
  attron(A_DIM);
  mvaddnwstr(row, 0, status.c_str(), COLS);
  attroff(A_DIM);
  // The view's row comes back when the hint goes.
  if (overView) std::fill(std::begin(drawn_[row]), std::end(drawn_[row]), kNotDrawn);
}

void TerminalScreen::DrawChangedCells(const ScreenBuffer& cells, const Viewport& view) {
  for (int row = 0; row < view.Rows(); ++row) {
    for (int column = 0; column < view.Columns(); ++column) {
      const auto shown =
          static_cast<wchar_t>(ShownCharacter(cells.Cell(view.Top() + row, view.Left() + column)));
      // Indexed by place on the terminal: with Top() at 3, drawn_[0][0] holds a character of row
      // 3, so a scroll redraws only the places whose character differs.
      wchar_t& drawn = drawn_[row][column];
      if (drawnValid_ && drawn == shown) continue;
      drawn = shown;
      const wchar_t text[2] = {shown, L'\0'};
      cchar_t cell;
      setcchar(&cell, text, A_NORMAL, 0, nullptr);
      mvadd_wch(row, column, &cell);
    }
  }
}

}  // namespace korvadel

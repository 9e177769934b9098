#pragma once

#include <signal.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "screen_buffer.h"
#include "viewport.h"

struct screen;  // ncurses' SCREEN, kept out of the device's users

namespace korvadel {

struct MessageBox;

// The terminal as ncurses drives it: in raw mode, the console's cells in the viewport, the
// cursor, and a message box over them. The alternate screen comes up with the first Draw.
class TerminalScreen {
 public:
  // False, and nothing changed, when ncurses cannot drive the terminal.
  bool Start(std::FILE* input, std::FILE* output);
  // Leaves the alternate screen and gives the terminal back its modes; safe to call twice.
  void End();
  ~TerminalScreen() { End(); }

  // What gives the screen back when ncurses no longer can: from the terminal's description.
  std::string GiveBackSequence() const;
  // Gives the terminal its modes and screen back for a while; the next Draw takes them again.
  void Leave();
  // Takes the terminal's size anew after a resize.
  void UpdateSize();
  int Columns() const;
  // The terminal's rows that show the console's screen: all, less one for the status row where
  // the terminal is too small for the screen.
  int ViewRows() const;
  // Whether the terminal has a row under the view for the status row.
  bool HasStatusRow() const;
  // Where it has not: the status row drawn over the view's last row, or that row as it is.
  void ShowHintOverLastRow(bool shown) { hintOverLastRow_ = shown; }

  // Draws what changed since the last Draw: ncurses then sends only the cells that differ.
  void Draw(const ScreenBuffer& cells, const Viewport& view, const MessageBox* box);

 private:
  void DrawChangedCells(const ScreenBuffer& cells, const Viewport& view);
  // The row under the view, where there is one: a quiet hint how to close and how to scroll, and
  // a mark for each edge of the view that has more of the screen beyond it.
  void DrawStatusRow(const Viewport& view);
  // The terminal's row for the status row; -1 when it is not shown.
  int StatusRow() const;
  // Everything is drawn anew at the next Draw: after a start, a resize, a stop or the box.
  void ForgetDrawn() { drawnValid_ = false; }

  // ncurses handles these while it has the terminal; afterwards they are as they were.
  static constexpr int kNcursesSignals[] = {SIGINT, SIGTERM, SIGTSTP, SIGWINCH};

  screen* screen_ = nullptr;
  // The character drawn in each cell of the terminal's 80 x 25 at most.
  wchar_t drawn_[ScreenBuffer::kRows][ScreenBuffer::kColumns] = {};
  bool drawnValid_ = false;
  std::wstring statusDrawn_;
  bool hintOverLastRow_ = false;
  int outputFd_ = -1;
  struct sigaction signalActions_[std::size(kNcursesSignals)] = {};
};

}  // namespace korvadel

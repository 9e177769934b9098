#pragma once

#include <gtk/gtk.h>

#include <array>
#include <string>

#include "console_device.h"

namespace korvadel {

// A cell's size in pixels; a monospace font's advance need not be whole.
struct CellSize {
  double width = 0;
  double height = 0;
};

// The screen as a read-only, monospace text view of its 25 rows, one line each (see ShownRow):
// what a screen reader reads through the view's text, line by line. Only what changed is
// rewritten, so that assistive technologies hear what changed. The view's own caret stands at the
// console's cursor while the dialogue waits for a key; its own selection is the selection.
class ScreenText {
 public:
  explicit ScreenText(int margin);
  ~ScreenText();
  ScreenText(const ScreenText&) = delete;
  ScreenText& operator=(const ScreenText&) = delete;

  GtkWidget* Widget() const { return GTK_WIDGET(view_); }
  // The font's size in pixels, and the cells' size it gives.
  void SetFontSize(int pixels);
  CellSize Cell() const { return cell_; }
  int Margin() const { return margin_; }
  // The whole screen's size, margin included, in whole pixels.
  int Width() const;
  int Height() const;

  void Show(const ScreenView& view);
  // After a click that selected nothing, the caret goes back to the cursor.
  void ReturnCaret();
  // The selected text, a row a line; empty when nothing is selected.
  std::string SelectionText() const;

 private:
  void Rewrite(int row, const std::u32string& text);
  void PlaceCaret();

  const int margin_;
  GtkTextView* view_;
  GtkTextBuffer* buffer_;
  GtkCssProvider* style_;
  CellSize cell_;
  std::array<std::u32string, ScreenBuffer::kRows> rows_;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
};

}  // namespace korvadel

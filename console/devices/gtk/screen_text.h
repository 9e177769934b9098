#pragma once

#include <gtk/gtk.h>

#include <array>
#include <string>

#include "console_device.h"
#include "screen_news.h"
#include "screen_reader_voice.h"

namespace korvadel {

// A cell's size in pixels; a monospace font's advance need not be whole.
struct CellSize {
  double width = 0;
  double height = 0;
};

// The screen as a read-only, monospace text view of its 25 rows, one line each (see ShownRow),
// named "Console" to assistive technologies: what a screen reader reviews through the view's
// text, line by line. What the program writes is also said to them (see ScreenNews), as a
// reader speaks no text it did not see typed in a view of this kind. Only what changed is
// rewritten. The view's own caret stands at the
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
  // After a click that selected nothing, and once the window shows, the caret goes back to the
  // cursor.
  void ReturnCaret();
  // The selected text, a row a line; empty when nothing is selected.
  std::string SelectionText() const;
  // The screen takes the focus once the program waits (at once if it waits now), and what was
  // written and not yet said is said to screen readers; from then on whenever the dialogue waits.
  // Before this nothing is said, as no reader would hear it yet.
  void FocusAndSpeak();
  void SayWritten();

 private:
  void TakeFocus();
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
  ScreenNews news_;
  ScreenReaderVoice voice_;
  std::u32string unsaid_;
  bool focusWanted_ = false;
  bool focused_ = false;
  bool writing_ = true;  // the program writes on; nothing of it shown yet, at first
};

}  // namespace korvadel

#pragma once

#include <FL/Fl_Scroll.H>
#include <FL/Fl_Window.H>

#include <deque>
#include <optional>
#include <string>

#include "box_placement.h"
#include "cell_grid.h"
#include "console_device.h"
#include "selection_paste.h"

namespace korvadel {

// The console's own window: the cells in a scrolling view within a small margin, sized to fit
// them (as far as the screen allows) and never larger. Made smaller, it shows scroll bars over
// the part of the screen the console puts in view. Keys, chords, the wheel, the middle button,
// pasted text, the scroll bars, resizes and the Close button become inputs in the queue it is
// given; a drag selects cells, which become the PRIMARY selection. It draws straight into the
// window, only where cells changed: FLTK's double buffer would copy the whole window each time.
class FltkConsoleWindow final : public Fl_Window {
 public:
  // `scale` is the screen's resolution against 96 dpi (see ScaleForDpi).
  FltkConsoleWindow(double scale, const char* desktopId, std::deque<ConsoleInput>& inputs);
  ~FltkConsoleWindow() override;

  // Shows the screen, opening the window with the first output.
  void Show(const ScreenView& view);
  void ShowTitle(const std::string& utf8);
  // The whole cells the view has room for.
  CellExtent VisibleCells() const;
  // The cells' size against the plain one: the screen's resolution times the zoom.
  double CellScale() const;
  // The cursor's row and the one above it, where the line last read was typed, in the window, as
  // far as they are in view; none when neither is.
  std::optional<Band> TypedRows() const;

  // The selection to CLIPBOARD; a paste of CLIPBOARD or PRIMARY, which comes back as inputs.
  void CopySelection();
  void Paste(PasteSource source);
  // Other cells, and the window grown or shrunk to them; a Resized input follows.
  void Zoom(ZoomStep step);

 private:
  FltkConsoleWindow(double scale, const CellFont& font, const char* desktopId,
                    std::deque<ConsoleInput>& inputs);
  int handle(int event) override;
  int HandlePointer(int event);
  bool OverScrollBar() const;
  CellPlacement Placement() const;
  void FollowPointer();
  void ExtendSelection();
  void ScrollTowardsPointer();
  static void OnEdgeScroll(void* window);
  void resize(int x, int y, int width, int height) override;
  void FitToCells();
  void ShowCaret();
  static void OnBlink(void* window);
  static void OnClose(Fl_Widget* widget, void* window);
  static void OnScrollBar(Fl_Widget* widget, void* window);

  std::deque<ConsoleInput>& inputs_;
  SelectionPaste paste_;
  const double scale_;
  const int margin_;
  int zoomStep_ = 0;
  std::string title_;
  bool focused_ = false;
  DialoguePhase phase_ = DialoguePhase::kRunning;
  bool selecting_ = false;
  CellPoint selectionAnchor_;
  int pointerX_ = 0;  // where a selecting drag is, in the window
  int pointerY_ = 0;
  SelectionUnit selectionUnit_ = SelectionUnit::kCell;
  Fl_Scroll view_;
  CellGrid grid_;
};

}  // namespace korvadel

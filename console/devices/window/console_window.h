#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Scroll.H>

#include <deque>

#include "cell_grid.h"
#include "console_device.h"

namespace korvadel {

// The console's own window: the cells in a scrolling view, sized to fit them and never larger.
// Made smaller, it shows scroll bars over the part of the screen the console puts in view. Keys,
// the scroll bars, resizes and the Close button become inputs in the queue it is given.
class ConsoleWindow final : public Fl_Double_Window {
 public:
  ConsoleWindow(const CellFont& font, const char* programName, std::deque<ConsoleInput>& inputs);

  // Shows the screen, opening the window with the first output.
  void Show(const ScreenView& view);
  // The whole cells the view has room for.
  CellExtent VisibleCells() const;

 private:
  int handle(int event) override;
  void resize(int x, int y, int width, int height) override;
  static void OnClose(Fl_Widget* widget, void* window);
  static void OnScrollBar(Fl_Widget* widget, void* window);

  std::deque<ConsoleInput>& inputs_;
  Fl_Scroll view_;
  CellGrid grid_;
};

}  // namespace korvadel

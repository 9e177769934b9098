#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Scroll.H>

#include <deque>

#include "cell_grid.h"
#include "console_device.h"
#include "view_scrolling.h"

namespace korvadel {

// The console's own window: the cells in a scrolling view, sized to fit them and never larger.
// Made smaller, it shows scroll bars; the view follows the cursor and the scroll keys move it.
// Keys, breaks and the Close button become events in the queue it is given.
class ConsoleWindow final : public Fl_Double_Window {
 public:
  ConsoleWindow(const CellFont& font, const char* programName, std::deque<DeviceEvent>& events);

  // Shows the screen, opening the window with the first output.
  void Show(const ScreenView& view);

 private:
  int handle(int event) override;
  // A window made smaller keeps the cursor in view.
  void resize(int x, int y, int width, int height) override;
  static void OnClose(Fl_Widget* widget, void* window);
  void Scroll(ViewKey key);
  void FollowCursor();
  ViewGeometry Geometry() const;

  std::deque<DeviceEvent>& events_;
  Fl_Scroll view_;
  CellGrid grid_;
};

}  // namespace korvadel

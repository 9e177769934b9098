#include "console_window.h"

#include <FL/Fl.H>

#include "key_translation.h"

namespace korvadel {

namespace {
constexpr int kMinimumColumns = 20;
constexpr int kMinimumRows = 4;
}  // namespace

ConsoleWindow::ConsoleWindow(const CellFont& font, const char* programName,
                             std::deque<DeviceEvent>& events)
    : Fl_Double_Window(ScreenBuffer::kColumns * font.width, ScreenBuffer::kRows * font.height),
      events_(events),
      view_(0, 0, w(), h()),
      grid_(font) {
  view_.end();
  end();
  // A click on a scroll bar leaves the keys with the window.
  view_.scrollbar.visible_focus(0);
  view_.hscrollbar.visible_focus(0);
  resizable(view_);
  const int scrollbarSize = Fl::scrollbar_size();
  size_range(kMinimumColumns * font.width + scrollbarSize,
             kMinimumRows * font.height + scrollbarSize, w(), h());
  xclass(programName);
  callback(OnClose, this);
}

void ConsoleWindow::resize(int x, int y, int width, int height) {
  Fl_Double_Window::resize(x, y, width, height);
  FollowCursor();
}

void ConsoleWindow::Show(const ScreenView& view) {
  grid_.Update(view.screen);
  if (!shown()) show();
  FollowCursor();
}

int ConsoleWindow::handle(int event) {
  switch (event) {
    case FL_FOCUS:
    case FL_UNFOCUS:
      return 1;  // the keys come to the window itself
    case FL_KEYBOARD: {
      const WindowKey key =
          TranslateKey(Fl::event_key(), Fl::event_state(),
                       {Fl::event_text(), static_cast<std::size_t>(Fl::event_length())});
      if (key.scroll) Scroll(*key.scroll);
      events_.insert(events_.end(), key.events.begin(), key.events.end());
      return 1;  // every key is the console's: none is a shortcut of the window
    }
    default:
      return Fl_Double_Window::handle(event);
  }
}

void ConsoleWindow::OnClose(Fl_Widget*, void* window) {
  // FLTK calls a window's callback for Escape too; only the Close button closes the console.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<ConsoleWindow*>(window)->events_.push_back(DeviceEvent::Close());
}

void ConsoleWindow::Scroll(ViewKey key) {
  const ViewPosition position = ScrolledView(key, Geometry());
  view_.scroll_to(position.x, position.y);
}

void ConsoleWindow::FollowCursor() {
  const ViewGeometry geometry = Geometry();
  const CellFont& font = grid_.Font();
  view_.scroll_to(PositionShowing(geometry.horizontal, grid_.CursorLeft(), font.width),
                  PositionShowing(geometry.vertical, grid_.CursorTop(), font.height));
}

ViewGeometry ConsoleWindow::Geometry() const {
  const Extent cells{grid_.w(), grid_.h()};
  const Extent visible = VisibleArea({view_.w(), view_.h()}, cells, Fl::scrollbar_size());
  return {{view_.xposition(), visible.width, cells.width},
          {view_.yposition(), visible.height, cells.height},
          grid_.Font().width,
          grid_.Font().height};
}

}  // namespace korvadel

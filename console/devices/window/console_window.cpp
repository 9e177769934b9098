#include "console_window.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cmath>

#include "key_event.h"
#include "visible_area.h"

namespace korvadel {

namespace {
constexpr int kMinimumColumns = 20;
constexpr int kMinimumRows = 4;
}  // namespace

ConsoleWindow::ConsoleWindow(const CellFont& font, const char* programName,
                             std::deque<ConsoleInput>& inputs)
    : Fl_Double_Window(ScreenBuffer::kColumns * font.width, ScreenBuffer::kRows * font.height),
      inputs_(inputs),
      view_(0, 0, w(), h()),
      grid_(font) {
  view_.end();
  end();
  // A click on a scroll bar leaves the keys with the window, and where the bar is put, the
  // console decides, in whole cells.
  view_.scrollbar.visible_focus(0);
  view_.hscrollbar.visible_focus(0);
  view_.scrollbar.callback(OnScrollBar, this);
  view_.hscrollbar.callback(OnScrollBar, this);
  resizable(view_);
  const int scrollbarSize = Fl::scrollbar_size();
  size_range(kMinimumColumns * font.width + scrollbarSize,
             kMinimumRows * font.height + scrollbarSize, w(), h());
  xclass(programName);
  callback(OnClose, this);
}

void ConsoleWindow::resize(int x, int y, int width, int height) {
  const bool resized = width != w() || height != h();
  Fl_Double_Window::resize(x, y, width, height);
  if (resized) inputs_.push_back(ConsoleInput::Resized());
}

void ConsoleWindow::Show(const ScreenView& view) {
  grid_.Update(view.screen);
  if (!shown()) show();
  const CellFont& font = grid_.Font();
  view_.scroll_to(view.viewport.Left() * font.width, view.viewport.Top() * font.height);
}

CellExtent ConsoleWindow::VisibleCells() const {
  const Extent visible =
      VisibleArea({view_.w(), view_.h()}, {grid_.w(), grid_.h()}, Fl::scrollbar_size());
  const CellFont& font = grid_.Font();
  return {std::max(1, visible.height / font.height), std::max(1, visible.width / font.width)};
}

int ConsoleWindow::handle(int event) {
  switch (event) {
    case FL_FOCUS:
    case FL_UNFOCUS:
      return 1;  // the keys come to the window itself
    case FL_KEYBOARD:
      QueueKeyEvent(inputs_);
      return 1;  // every key is the console's: none is a shortcut of the window
    default:
      return Fl_Double_Window::handle(event);
  }
}

void ConsoleWindow::OnClose(Fl_Widget*, void* window) {
  // FLTK calls a window's callback for Escape too; only the Close button closes the console.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<ConsoleWindow*>(window)->inputs_.push_back(ConsoleInput::CloseRequest());
}

void ConsoleWindow::OnScrollBar(Fl_Widget*, void* window) {
  auto& self = *static_cast<ConsoleWindow*>(window);
  const CellFont& font = self.grid_.Font();
  const auto cells = [](double pixels, int cell) {
    return static_cast<int>(std::lround(pixels / cell));
  };
  self.inputs_.push_back(ConsoleInput::ViewAt(cells(self.view_.scrollbar.value(), font.height),
                                              cells(self.view_.hscrollbar.value(), font.width)));
}

}  // namespace korvadel

#include "fltk_console_window.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cmath>

#include "cell_scale.h"
#include "fltk_key_event.h"
#include "visible_area.h"
#include "window_colours.h"
#include "window_identity.h"

namespace korvadel {

namespace {
constexpr int kMinimumColumns = 20;
constexpr int kMinimumRows = 4;
constexpr double kBlinkSeconds = 0.5;        // on, then off: a console's caret rate
constexpr double kEdgeScrollSeconds = 0.05;  // a row or column at a time, as terminal windows do

int WholeCells(double pixels, int cell) { return static_cast<int>(std::lround(pixels / cell)); }

Fl_Color Background() {
  const Rgb colour = window_colours::kBackground;
  return fl_rgb_color(colour.red, colour.green, colour.blue);
}
}  // namespace

FltkConsoleWindow::FltkConsoleWindow(double scale, const char* desktopId,
                                     std::deque<ConsoleInput>& inputs)
    : FltkConsoleWindow(scale, LoadCellFont(FontSizeFor(scale, 0)), desktopId, inputs) {}

FltkConsoleWindow::FltkConsoleWindow(double scale, const CellFont& font, const char* desktopId,
                                     std::deque<ConsoleInput>& inputs)
    : Fl_Window(ScreenBuffer::kColumns * font.width + 2 * MarginFor(scale),
                ScreenBuffer::kRows * font.height + 2 * MarginFor(scale)),
      inputs_(inputs),
      paste_(inputs),
      scale_(scale),
      margin_(MarginFor(scale)),
      view_(margin_, margin_, w() - 2 * margin_, h() - 2 * margin_),
      grid_(font) {
  view_.end();
  end();
  grid_.position(margin_, margin_);
  color(Background());
  // A click on a scroll bar leaves the keys with the window, and where the bar is put, the
  // console decides, in whole cells.
  view_.scrollbar.visible_focus(0);
  view_.hscrollbar.visible_focus(0);
  view_.scrollbar.callback(OnScrollBar, this);
  view_.hscrollbar.callback(OnScrollBar, this);
  resizable(view_);
  FitToCells();
  AnnounceDesktopId(*this, desktopId);
  callback(OnClose, this);
}

FltkConsoleWindow::~FltkConsoleWindow() {
  Fl::remove_timeout(OnBlink, this);
  Fl::remove_timeout(OnEdgeScroll, this);
}

void FltkConsoleWindow::FitToCells() {
  const CellFont& font = grid_.Font();
  const int scrollbarSize = Fl::scrollbar_size();
  const int width = grid_.w() + 2 * margin_;
  const int height = grid_.h() + 2 * margin_;
  const int minimumWidth = kMinimumColumns * font.width + scrollbarSize + 2 * margin_;
  const int minimumHeight = kMinimumRows * font.height + scrollbarSize + 2 * margin_;
  size_range(minimumWidth, minimumHeight, width, height);
  // A work area smaller than the smallest window, or none, leaves the window at its smallest.
  int screenX, screenY, screenWidth, screenHeight;
  Fl::screen_work_area(screenX, screenY, screenWidth, screenHeight, x(), y());
  size(std::clamp(screenWidth, minimumWidth, width),
       std::clamp(screenHeight, minimumHeight, height));
}

void FltkConsoleWindow::resize(int x, int y, int width, int height) {
  const bool resized = width != w() || height != h();
  Fl_Window::resize(x, y, width, height);
  if (resized) inputs_.push_back(ConsoleInput::Resized());
}

void FltkConsoleWindow::Show(const ScreenView& view) {
  grid_.Update(view.screen);
  phase_ = view.phase;
  if (!shown()) {
    show();
    ShowCaption(*this, title_);
  }
  ShowCaret();
  const CellFont& font = grid_.Font();
  const int left = view.viewport.Left() * font.width;
  const int top = view.viewport.Top() * font.height;
  if (left != view_.xposition() || top != view_.yposition()) {
    view_.scroll_to(left, top);
    // Whole: FLTK would copy the pixels across and draw the cells changed since at their places
    // before the copy, leaving the caret's old block where it moved to.
    view_.redraw();
  }
  // A drag beyond the edge scrolled the view: the selection reaches the cell now at the pointer.
  if (selecting_) ExtendSelection();
}

void FltkConsoleWindow::ShowTitle(const std::string& utf8) {
  title_ = utf8;
  copy_label(title_.c_str());
  ShowCaption(*this, title_);
}

CellExtent FltkConsoleWindow::VisibleCells() const {
  const Extent visible =
      VisibleArea({view_.w(), view_.h()}, {grid_.w(), grid_.h()}, Fl::scrollbar_size());
  const CellFont& font = grid_.Font();
  return {std::max(1, visible.height / font.height), std::max(1, visible.width / font.width)};
}

double FltkConsoleWindow::CellScale() const {
  return static_cast<double>(FontSizeFor(scale_, zoomStep_)) / FontSizeFor(1, 0);
}

std::optional<Band> FltkConsoleWindow::TypedRows() const {
  const int height = grid_.Font().height;
  const int cursorTop = grid_.y() + grid_.CursorRow() * height;
  const Extent shown =
      VisibleArea({view_.w(), view_.h()}, {grid_.w(), grid_.h()}, Fl::scrollbar_size());
  const int top = std::max(view_.y(), cursorTop - (grid_.CursorRow() > 0 ? height : 0));
  const int bottom = std::min(view_.y() + shown.height, cursorTop + height);
  if (top >= bottom) return std::nullopt;
  return Band{top, bottom - top};
}

void FltkConsoleWindow::CopySelection() {
  const std::string text = grid_.SelectionText();
  if (!text.empty()) Fl::copy(text.data(), static_cast<int>(text.size()), 1);
}

void FltkConsoleWindow::Paste(PasteSource source) { paste_.Request(source); }

void FltkConsoleWindow::Zoom(ZoomStep step) {
  const int zoomStep = ZoomStepAfter(zoomStep_, step);
  if (zoomStep == zoomStep_) return;
  zoomStep_ = zoomStep;
  grid_.SetFont(LoadCellFont(FontSizeFor(scale_, zoomStep_)));
  FitToCells();
  // Also where the screen kept the window's size, the cells in view changed.
  inputs_.push_back(ConsoleInput::Resized());
}

// The caret blinks only while the dialogue waits for a key in the focused window: an idle window
// has no timer.
void FltkConsoleWindow::ShowCaret() {
  CaretLook look = CaretLook::kSolid;
  if (phase_ == DialoguePhase::kInactive) {
    look = CaretLook::kHidden;
  } else if (!focused_) {
    look = CaretLook::kHollow;
  } else if (phase_ == DialoguePhase::kWaitingForKey) {
    look = CaretLook::kBlinking;
  }
  grid_.SetCaret(look);
  Fl::remove_timeout(OnBlink, this);
  if (look == CaretLook::kBlinking) Fl::add_timeout(kBlinkSeconds, OnBlink, this);
}

void FltkConsoleWindow::OnBlink(void* window) {
  static_cast<FltkConsoleWindow*>(window)->grid_.Blink();
  Fl::repeat_timeout(kBlinkSeconds, OnBlink, window);
}

int FltkConsoleWindow::handle(int event) {
  switch (event) {
    case FL_FOCUS:
    case FL_UNFOCUS:
      focused_ = event == FL_FOCUS;
      ShowCaret();
      return 1;  // the keys come to the window itself
    case FL_KEYBOARD:
      QueueKeyEvent(inputs_);
      return 1;  // every key is the console's: none is a shortcut of the window
    case FL_MOUSEWHEEL:
    case FL_PUSH:
    case FL_DRAG:
    case FL_RELEASE:
      if (const int handled = HandlePointer(event)) return handled;
      return Fl_Window::handle(event);
    default:
      return Fl_Window::handle(event);
  }
}

// The wheel and the middle button are the console's to mean; a left press, a drag and its
// release select cells, as in a terminal window. A scroll bar takes its own presses.
int FltkConsoleWindow::HandlePointer(int event) {
  const bool ctrl = Fl::event_state(FL_CTRL) != 0;
  switch (event) {
    case FL_MOUSEWHEEL: {
      const int notches = Fl::event_dy();
      const Chord up = ctrl ? Chord::kCtrlWheelUp : Chord::kWheelUp;
      const Chord down = ctrl ? Chord::kCtrlWheelDown : Chord::kWheelDown;
      for (int notch = 0; notch < std::abs(notches); ++notch) {
        inputs_.push_back(ConsoleInput::Of(notches < 0 ? up : down));
      }
      return 1;  // never the scroll's own scrolling by pixels
    }
    case FL_PUSH:
      if (OverScrollBar()) return 0;
      if (Fl::event_button() == FL_MIDDLE_MOUSE) {
        inputs_.push_back(ConsoleInput::Of(Chord::kMiddleButton));
        return 1;
      }
      if (Fl::event_button() != FL_LEFT_MOUSE) return 0;
      // Also in the margin: the nearest cell, so that a drag from the corner takes everything.
      selecting_ = true;
      selectionAnchor_ = NearestShownCell(Placement(), Fl::event_x(), Fl::event_y());
      selectionUnit_ = Fl::event_clicks() == 0   ? SelectionUnit::kCell
                       : Fl::event_clicks() == 1 ? SelectionUnit::kWord
                                                 : SelectionUnit::kRow;
      FollowPointer();
      return 1;
    case FL_DRAG:
      if (!selecting_) return 0;
      FollowPointer();
      if (!Fl::has_timeout(OnEdgeScroll, this)) ScrollTowardsPointer();
      return 1;
    case FL_RELEASE: {
      if (!selecting_) return 0;
      // A quick drag may have moved no further than where the button comes up.
      FollowPointer();
      selecting_ = false;
      Fl::remove_timeout(OnEdgeScroll, this);
      const std::string text = grid_.SelectionText();
      if (!text.empty()) Fl::copy(text.data(), static_cast<int>(text.size()), 0);
      return 1;
    }
    default:
      return 0;
  }
}

bool FltkConsoleWindow::OverScrollBar() const {
  const auto over = [](const Fl_Widget& widget) {
    return widget.visible() && Fl::event_inside(&widget) != 0;
  };
  return over(view_.scrollbar) || over(view_.hscrollbar);
}

CellPlacement FltkConsoleWindow::Placement() const {
  const CellFont& font = grid_.Font();
  const Extent shown =
      VisibleArea({view_.w(), view_.h()}, {grid_.w(), grid_.h()}, Fl::scrollbar_size());
  return {grid_.x(), grid_.y(), font.width,  font.height,
          view_.x(), view_.y(), shown.width, shown.height};
}

void FltkConsoleWindow::FollowPointer() {
  pointerX_ = Fl::event_x();
  pointerY_ = Fl::event_y();
  ExtendSelection();
}

void FltkConsoleWindow::ExtendSelection() {
  grid_.Select(selectionAnchor_, NearestShownCell(Placement(), pointerX_, pointerY_),
               selectionUnit_);
}

// While a selecting drag stays beyond the shown cells, the view moves towards it, and the
// selection with it once the console has moved it.
void FltkConsoleWindow::ScrollTowardsPointer() {
  const CellPoint step = EdgeScroll(Placement(), pointerX_, pointerY_);
  if (!selecting_ || (step.row == 0 && step.column == 0)) return;
  const CellFont& font = grid_.Font();
  inputs_.push_back(ConsoleInput::ViewAt(WholeCells(view_.yposition(), font.height) + step.row,
                                         WholeCells(view_.xposition(), font.width) + step.column));
  Fl::add_timeout(kEdgeScrollSeconds, OnEdgeScroll, this);
}

void FltkConsoleWindow::OnEdgeScroll(void* window) {
  static_cast<FltkConsoleWindow*>(window)->ScrollTowardsPointer();
}

void FltkConsoleWindow::OnClose(Fl_Widget*, void* window) {
  // FLTK calls a window's callback for Escape too; only the Close button closes the console.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<FltkConsoleWindow*>(window)->inputs_.push_back(ConsoleInput::CloseRequest());
}

void FltkConsoleWindow::OnScrollBar(Fl_Widget*, void* window) {
  auto& self = *static_cast<FltkConsoleWindow*>(window);
  const CellFont& font = self.grid_.Font();
  self.inputs_.push_back(
      ConsoleInput::ViewAt(WholeCells(self.view_.scrollbar.value(), font.height),
                           WholeCells(self.view_.hscrollbar.value(), font.width)));
}

}  // namespace korvadel

#include "gtk_console_window.h"

#include <algorithm>
#include <cmath>

#include "cell_scale.h"
#include "gtk_key_event.h"

namespace korvadel {

namespace {
constexpr int kMinimumColumns = 20;
constexpr int kMinimumRows = 4;

// The whole cells in `pixels` beside the margins, within the screen; a fraction of a pixel short
// of a cell still counts, as the font's advance is not a whole number of pixels.
int WholeCells(double pixels, int margin, double cell, int most) {
  const int cells = static_cast<int>(std::floor((pixels - 2 * margin) / cell + 0.01));
  return std::clamp(cells, 1, most);
}

// Where the view starts for a first cell of the view, in pixels: the margin shows before the first
// cell only, so that a view further on starts at a cell's edge; and back.
double ViewStart(int cells, double cell, int margin) {
  return cells == 0 ? 0 : margin + cells * cell;
}
int FirstCell(double start, double cell, int margin) {
  return std::max(0, static_cast<int>(std::lround((start - margin) / cell)));
}

GtkAdjustment* Vertical(GtkScrolledWindow* scroller) {
  return gtk_scrolled_window_get_vadjustment(scroller);
}
GtkAdjustment* Horizontal(GtkScrolledWindow* scroller) {
  return gtk_scrolled_window_get_hadjustment(scroller);
}

GtkGesture* ClickOf(GtkWidget* widget, guint button) {
  GtkGesture* click = gtk_gesture_click_new();
  gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(click), button);
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(click), GTK_PHASE_CAPTURE);
  gtk_widget_add_controller(widget, GTK_EVENT_CONTROLLER(click));
  return click;
}
}  // namespace

GtkConsoleWindow::GtkConsoleWindow(double scale, const char* desktopId,
                                   std::deque<ConsoleInput>& inputs)
    : inputs_(inputs),
      scale_(scale),
      screen_(MarginFor(scale)),
      window_(GTK_WINDOW(gtk_window_new())),
      scroller_(GTK_SCROLLED_WINDOW(gtk_scrolled_window_new())),
      paste_(screen_.Widget(), inputs) {
  g_object_ref_sink(window_);
  gtk_window_set_icon_name(window_, desktopId);
  gtk_scrolled_window_set_child(scroller_, screen_.Widget());
  gtk_scrolled_window_set_policy(scroller_, GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
  gtk_scrolled_window_set_propagate_natural_width(scroller_, TRUE);
  gtk_scrolled_window_set_propagate_natural_height(scroller_, TRUE);
  gtk_window_set_child(window_, GTK_WIDGET(scroller_));
  screen_.SetFontSize(FontSizeFor(scale_, zoomStep_));
  FitToCells();

  ListenToKeys(GTK_WIDGET(window_), inputs_);
  g_signal_connect(window_, "close-request", G_CALLBACK(OnClose), this);
  g_signal_connect(window_, "notify::is-active", G_CALLBACK(OnActiveChanged), this);
  // The focus is the screen's alone, and only once it is given (see OnActiveChanged).
  gtk_widget_set_focusable(GTK_WIDGET(scroller_), FALSE);
  gtk_widget_set_focusable(screen_.Widget(), FALSE);
  // The wheel is the console's to mean, never the view's own scrolling by pixels.
  GtkEventController* scroll =
      gtk_event_controller_scroll_new(static_cast<GtkEventControllerScrollFlags>(
          GTK_EVENT_CONTROLLER_SCROLL_BOTH_AXES | GTK_EVENT_CONTROLLER_SCROLL_DISCRETE));
  gtk_event_controller_set_propagation_phase(scroll, GTK_PHASE_CAPTURE);
  g_signal_connect(scroll, "scroll", G_CALLBACK(OnScroll), this);
  gtk_widget_add_controller(GTK_WIDGET(scroller_), scroll);
  // The middle button pastes as the console says, and the view's own menu never opens: what it
  // offers, the console's keys do.
  g_signal_connect(ClickOf(screen_.Widget(), GDK_BUTTON_MIDDLE), "pressed",
                   G_CALLBACK(OnMiddlePress), this);
  g_signal_connect(ClickOf(screen_.Widget(), GDK_BUTTON_SECONDARY), "pressed",
                   G_CALLBACK(OnMenuPress), this);
  // A click's caret goes back to the console's cursor once no further click can join it: GTK 4.18
  // forgets a double click's word when the caret moves between its clicks.
  g_signal_connect(ClickOf(screen_.Widget(), GDK_BUTTON_PRIMARY), "stopped",
                   G_CALLBACK(OnClicksDone), this);
  // Where the view is, the console decides, in whole cells.
  for (GtkAdjustment* adjustment : {Vertical(scroller_), Horizontal(scroller_)}) {
    g_signal_connect(adjustment, "value-changed", G_CALLBACK(OnViewMoved), this);
    g_signal_connect(adjustment, "notify::page-size", G_CALLBACK(OnPageChanged), this);
  }
}

GtkConsoleWindow::~GtkConsoleWindow() {
  Close();
  g_object_unref(window_);
}

// The window opens as large as the screen's cells and their margin, and a caption the toolkit
// may draw itself; GTK 4 lets a window be made larger still, which shows more of the background.
// Made smaller, it keeps room for a few rows and columns.
void GtkConsoleWindow::FitToCells() {
  const CellSize cell = screen_.Cell();
  const int margin = screen_.Margin();
  gtk_scrolled_window_set_min_content_width(
      scroller_, static_cast<int>(std::ceil(kMinimumColumns * cell.width)) + 2 * margin);
  gtk_scrolled_window_set_min_content_height(
      scroller_, static_cast<int>(std::ceil(kMinimumRows * cell.height)) + 2 * margin);
  if (!gtk_widget_get_mapped(GTK_WIDGET(window_))) return;  // it opens at its natural size
  // An open window takes the new cells' size beside what the toolkit draws around the view.
  const int aroundWidth =
      gtk_widget_get_width(GTK_WIDGET(window_)) - gtk_widget_get_width(GTK_WIDGET(scroller_));
  const int aroundHeight =
      gtk_widget_get_height(GTK_WIDGET(window_)) - gtk_widget_get_height(GTK_WIDGET(scroller_));
  gtk_window_set_default_size(window_, aroundWidth + screen_.Width(),
                              aroundHeight + screen_.Height());
}

void GtkConsoleWindow::Show(const ScreenView& view) {
  if (closed_) return;
  screen_.Show(view);
  if (!gtk_widget_get_visible(GTK_WIDGET(window_))) {
    gtk_window_present(window_);
    screen_.ReturnCaret();
  }
  PlaceView(view.viewport.Top(), view.viewport.Left());
}

void GtkConsoleWindow::PlaceView(int top, int left) {
  const CellSize cell = screen_.Cell();
  placingView_ = true;
  gtk_adjustment_set_value(Vertical(scroller_), ViewStart(top, cell.height, screen_.Margin()));
  gtk_adjustment_set_value(Horizontal(scroller_), ViewStart(left, cell.width, screen_.Margin()));
  placingView_ = false;
}

void GtkConsoleWindow::ShowTitle(const std::string& utf8) {
  gtk_window_set_title(window_, utf8.c_str());
  gtk_accessible_update_property(GTK_ACCESSIBLE(window_), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 utf8.c_str(), -1);
}

CellExtent GtkConsoleWindow::VisibleCells() const {
  const double height = gtk_adjustment_get_page_size(Vertical(scroller_));
  const double width = gtk_adjustment_get_page_size(Horizontal(scroller_));
  // Not laid out yet: as large as the window is made.
  if (height <= 0 || width <= 0) return {};
  const CellSize cell = screen_.Cell();
  return {WholeCells(height, screen_.Margin(), cell.height, ScreenBuffer::kRows),
          WholeCells(width, screen_.Margin(), cell.width, ScreenBuffer::kColumns)};
}

void GtkConsoleWindow::NoteVisibleCells() {
  const CellExtent visible = VisibleCells();
  if (visible.rows == noted_.rows && visible.columns == noted_.columns) return;
  noted_ = visible;
  inputs_.push_back(ConsoleInput::Resized());
}

void GtkConsoleWindow::CopySelection() {
  const std::string text = screen_.SelectionText();
  if (!text.empty())
    gdk_clipboard_set_text(gtk_widget_get_clipboard(screen_.Widget()), text.c_str());
}

void GtkConsoleWindow::Zoom(ZoomStep step) {
  const int zoomStep = ZoomStepAfter(zoomStep_, step);
  if (zoomStep == zoomStep_) return;
  zoomStep_ = zoomStep;
  screen_.SetFontSize(FontSizeFor(scale_, zoomStep_));
  FitToCells();
  // Also where the desktop kept the window's size, the cells in view changed.
  inputs_.push_back(ConsoleInput::Resized());
}

void GtkConsoleWindow::Close() {
  if (closed_) return;
  closed_ = true;
  gtk_window_destroy(window_);
}

gboolean GtkConsoleWindow::OnClose(GtkWindow*, gpointer self) {
  static_cast<GtkConsoleWindow*>(self)->inputs_.push_back(ConsoleInput::CloseRequest());
  return TRUE;  // the console closes it
}

// The screen takes the focus, and says what it shows, once the window is active and the program
// is known on the accessibility bus: a screen reader drops the events of an application it
// cannot look up yet, and the first focus would go unsaid.
void GtkConsoleWindow::OnActiveChanged(GObject*, GParamSpec*, gpointer data) {
  auto& self = *static_cast<GtkConsoleWindow*>(data);
  if (self.focusGiven_ || !gtk_window_is_active(self.window_)) return;
  self.registration_.WhenReady(OnRegistered, data);
}

void GtkConsoleWindow::OnRegistered(gpointer data) {
  auto& self = *static_cast<GtkConsoleWindow*>(data);
  if (self.focusGiven_ || self.closed_) return;
  self.focusGiven_ = true;
  self.screen_.FocusAndSpeak();
}

void GtkConsoleWindow::OnViewMoved(GtkAdjustment*, gpointer data) {
  auto& self = *static_cast<GtkConsoleWindow*>(data);
  if (self.placingView_) return;
  const CellSize cell = self.screen_.Cell();
  const int margin = self.screen_.Margin();
  self.inputs_.push_back(ConsoleInput::ViewAt(
      FirstCell(gtk_adjustment_get_value(Vertical(self.scroller_)), cell.height, margin),
      FirstCell(gtk_adjustment_get_value(Horizontal(self.scroller_)), cell.width, margin)));
}

void GtkConsoleWindow::OnPageChanged(GObject*, GParamSpec*, gpointer self) {
  static_cast<GtkConsoleWindow*>(self)->NoteVisibleCells();
}

gboolean GtkConsoleWindow::OnScroll(GtkEventControllerScroll* scroll, double, double dy,
                                    gpointer data) {
  auto& self = *static_cast<GtkConsoleWindow*>(data);
  const bool ctrl = (gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(scroll)) &
                     GDK_CONTROL_MASK) != 0;
  const Chord up = ctrl ? Chord::kCtrlWheelUp : Chord::kWheelUp;
  const Chord down = ctrl ? Chord::kCtrlWheelDown : Chord::kWheelDown;
  const int notches = static_cast<int>(std::lround(dy));
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    self.inputs_.push_back(ConsoleInput::Of(notches < 0 ? up : down));
  }
  return TRUE;
}

void GtkConsoleWindow::OnMiddlePress(GtkGestureClick* click, int, double, double, gpointer self) {
  gtk_gesture_set_state(GTK_GESTURE(click), GTK_EVENT_SEQUENCE_CLAIMED);
  static_cast<GtkConsoleWindow*>(self)->inputs_.push_back(ConsoleInput::Of(Chord::kMiddleButton));
}

void GtkConsoleWindow::OnMenuPress(GtkGestureClick* click, int, double, double, gpointer) {
  gtk_gesture_set_state(GTK_GESTURE(click), GTK_EVENT_SEQUENCE_CLAIMED);
}

void GtkConsoleWindow::OnClicksDone(GtkGestureClick*, gpointer self) {
  static_cast<GtkConsoleWindow*>(self)->screen_.ReturnCaret();
}

}  // namespace korvadel

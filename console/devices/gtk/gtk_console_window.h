#pragma once

#include <gtk/gtk.h>

#include <deque>
#include <string>

#include "accessibility_registration.h"
#include "clipboard_paste.h"
#include "console_device.h"
#include "screen_text.h"

namespace korvadel {

// The console's own window: the screen's text in a scrolling view, as large as the 80 x 25 cells
// and their margin. Made smaller, it scrolls, and the view shows the part of the screen the
// console puts in view; the scroll bars ask the console to put it elsewhere. Keys, chords, the
// wheel, the middle button, pasted text, resizes and the Close button become inputs in the queue
// it is given.
class GtkConsoleWindow {
 public:
  // `scale` is the desktop's text scaling (see ScaleForDpi); the window's class and application
  // ID are the program's, given to GTK before it started.
  GtkConsoleWindow(double scale, const char* desktopId, std::deque<ConsoleInput>& inputs);
  ~GtkConsoleWindow();
  GtkConsoleWindow(const GtkConsoleWindow&) = delete;
  GtkConsoleWindow& operator=(const GtkConsoleWindow&) = delete;

  GtkWindow* Window() const { return window_; }
  // Shows the screen, opening the window with the first output.
  void Show(const ScreenView& view);
  // The caption, which is also the window's accessible name.
  void ShowTitle(const std::string& utf8);
  // What was written and not yet said to screen readers is said now.
  void SayWritten() { screen_.SayWritten(); }
  // The whole cells the view has room for.
  CellExtent VisibleCells() const;

  // The selection to CLIPBOARD; a paste of CLIPBOARD or PRIMARY, which comes back as inputs.
  void CopySelection();
  void Paste(PasteSource source) { paste_.Request(source); }
  // Other cells, and the window grown or shrunk to them; a Resized input follows.
  void Zoom(ZoomStep step);
  // The window goes; nothing is shown after this.
  void Close();

 private:
  void FitToCells();
  void PlaceView(int top, int left);
  void NoteVisibleCells();
  static gboolean OnClose(GtkWindow* window, gpointer self);
  static void OnActiveChanged(GObject* window, GParamSpec* property, gpointer self);
  static void OnRegistered(gpointer self);
  static void OnViewMoved(GtkAdjustment* adjustment, gpointer self);
  static void OnPageChanged(GObject* adjustment, GParamSpec* property, gpointer self);
  static gboolean OnScroll(GtkEventControllerScroll* scroll, double dx, double dy, gpointer self);
  static void OnMiddlePress(GtkGestureClick* click, int presses, double x, double y, gpointer self);
  static void OnMenuPress(GtkGestureClick* click, int presses, double x, double y, gpointer self);
  static void OnClicksDone(GtkGestureClick* click, gpointer self);

  std::deque<ConsoleInput>& inputs_;
  AccessibilityRegistration registration_;
  const double scale_;
  int zoomStep_ = 0;
  ScreenText screen_;
  GtkWindow* window_;
  GtkScrolledWindow* scroller_;
  ClipboardPaste paste_;
  CellExtent noted_;
  bool placingView_ = false;
  bool closed_ = false;
  bool focusGiven_ = false;
};

}  // namespace korvadel

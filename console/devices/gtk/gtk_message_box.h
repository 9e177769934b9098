#pragma once

#include <gtk/gtk.h>

#include <deque>
#include <string>

#include "console_device.h"

namespace korvadel {

// The run-time error box: a modal window over the console's, an alert dialog to assistive
// technologies, with no caption text, a stop sign, the message and an OK button that has the
// focus, from the start or, on GTK 4.8, once the box is active: there Orca says the alert, its
// message and its button only when the focus moves into it. Its keys, its OK and
// its Close become inputs in the console's queue: which of them answers the box, the console
// decides.
class GtkMessageBox {
 public:
  GtkMessageBox(const std::string& message, GtkWindow* owner, std::deque<ConsoleInput>& inputs);
  ~GtkMessageBox();
  GtkMessageBox(const GtkMessageBox&) = delete;
  GtkMessageBox& operator=(const GtkMessageBox&) = delete;

 private:
  static void OnOk(GtkButton* button, gpointer box);
  static gboolean OnClose(GtkWindow* window, gpointer box);
  static void OnActiveChanged(GObject* window, GParamSpec* property, gpointer box);
  static void DrawStopSign(GtkDrawingArea* area, cairo_t* cairo, int width, int height,
                           gpointer unused);

  std::deque<ConsoleInput>& inputs_;
  GtkWindow* window_;
  GtkWidget* ok_;
};

}  // namespace korvadel

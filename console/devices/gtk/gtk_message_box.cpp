#include "gtk_message_box.h"

#include <cmath>

#include "gtk_key_event.h"
#include "message_box_layout.h"
#include "window_colours.h"

namespace korvadel {

namespace {
using namespace message_box_layout;
}  // namespace

GtkMessageBox::GtkMessageBox(const std::string& message, GtkWindow* owner,
                             std::deque<ConsoleInput>& inputs)
    : inputs_(inputs),
      // The alert role, which AT-SPI gives screen readers as an alert: GTK 4.8 gives its alert
      // dialog role as a plain dialog.
      window_(GTK_WINDOW(
          g_object_new(GTK_TYPE_WINDOW, "accessible-role", GTK_ACCESSIBLE_ROLE_ALERT, nullptr))) {
  g_object_ref_sink(window_);
  gtk_window_set_title(window_, "");
  gtk_window_set_resizable(window_, FALSE);
  gtk_window_set_modal(window_, TRUE);
  gtk_window_set_transient_for(window_, owner);
  // A window group of its own: GTK holds back the events of a modal window's group, and the
  // console's Close must still reach the console while the box is up.
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, window_);
  g_object_unref(group);

  GtkWidget* icon = gtk_drawing_area_new();
  gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(icon), kIconSize);
  gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(icon), kIconSize);
  gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(icon), DrawStopSign, nullptr, nullptr);
  gtk_widget_set_valign(icon, GTK_ALIGN_START);
  GtkWidget* text = gtk_label_new(message.c_str());
  gtk_label_set_xalign(GTK_LABEL(text), 0);
  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, kGap);
  gtk_box_append(GTK_BOX(row), icon);
  gtk_box_append(GTK_BOX(row), text);

  ok_ = gtk_button_new_with_label("OK");
  gtk_widget_set_size_request(ok_, kButtonWidth, -1);
  gtk_widget_set_halign(ok_, GTK_ALIGN_CENTER);
  g_signal_connect(ok_, "clicked", G_CALLBACK(OnOk), this);

  GtkWidget* content = gtk_box_new(GTK_ORIENTATION_VERTICAL, kGap);
  gtk_widget_set_margin_start(content, kMargin);
  gtk_widget_set_margin_end(content, kMargin);
  gtk_widget_set_margin_top(content, kMargin);
  gtk_widget_set_margin_bottom(content, kMargin);
  gtk_box_append(GTK_BOX(content), row);
  gtk_box_append(GTK_BOX(content), ok_);
  gtk_window_set_child(window_, content);
  // The message is what the alert says: its name where Orca 48 reads it, as the label it describes
  // the box by is read only now and then as the box becomes active. The name is the label's, which
  // GTK 4.18 then marks as the alert's: Orca 48 now and then says a panel around the OK button by
  // the labels in it that label nothing, and would say the message twice.
  if (gtk_get_minor_version() >= 14) {
    gtk_accessible_update_relation(GTK_ACCESSIBLE(window_), GTK_ACCESSIBLE_RELATION_LABELLED_BY,
                                   text, nullptr, -1);
  } else {
    gtk_accessible_update_relation(GTK_ACCESSIBLE(window_), GTK_ACCESSIBLE_RELATION_DESCRIBED_BY,
                                   text, nullptr, -1);
  }

  // Every key is the console's: none activates the button by itself.
  ListenToKeys(GTK_WIDGET(window_), inputs_);
  g_signal_connect(window_, "close-request", G_CALLBACK(OnClose), this);
  gtk_window_set_default_widget(window_, ok_);
  // Orca 48 says the alert's message as the box becomes active, and a focus that moves at once
  // cuts it short; Orca 43 says nothing as the box becomes active, and the box only as the focus
  // moves into it.
  if (gtk_get_minor_version() >= 14) {
    gtk_window_set_focus(window_, ok_);
  } else {
    gtk_widget_set_focusable(ok_, FALSE);  // until the box is active
    g_signal_connect(window_, "notify::is-active", G_CALLBACK(OnActiveChanged), this);
  }
  gtk_window_present(window_);
}

// Destroying the window makes GTK let go of it, which the unref alone would not do; the box's own
// reference goes last.
GtkMessageBox::~GtkMessageBox() {
  gtk_window_destroy(window_);
  g_object_unref(window_);
}

void GtkMessageBox::OnActiveChanged(GObject*, GParamSpec*, gpointer data) {
  auto& self = *static_cast<GtkMessageBox*>(data);
  if (!gtk_window_is_active(self.window_) || gtk_widget_get_focusable(self.ok_)) return;
  gtk_widget_set_focusable(self.ok_, TRUE);
  gtk_window_set_focus(self.window_, self.ok_);
}

// Only queues the answer, so the box is not destroyed while its button is still emitting the
// signal.
void GtkMessageBox::OnOk(GtkButton*, gpointer box) {
  static_cast<GtkMessageBox*>(box)->inputs_.push_back(ConsoleInput::BoxOk());
}

gboolean GtkMessageBox::OnClose(GtkWindow*, gpointer box) {
  static_cast<GtkMessageBox*>(box)->inputs_.push_back(ConsoleInput::CloseRequest());
  return TRUE;  // the console closes it
}

// A red disc with a white cross, as the other window device draws it.
void GtkMessageBox::DrawStopSign(GtkDrawingArea*, cairo_t* cairo, int width, int height, gpointer) {
  // The shorter side sets the size, so the disc stays round in an area that is not square. With a
  // size of 90 the radius is 45, the cross runs from 27 to 63 both ways, and its lines are 10
  // wide.
  const double size = std::min(width, height);
  const Rgb red = window_colours::kStopSign;
  cairo_set_source_rgb(cairo, red.red / 255.0, red.green / 255.0, red.blue / 255.0);
  cairo_arc(cairo, size / 2, size / 2, size / 2, 0, 2 * M_PI);
  cairo_fill(cairo);
  const double inset = size * 3 / 10;
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_set_line_width(cairo, size / 9);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cairo, inset, inset);
  cairo_line_to(cairo, size - inset, size - inset);
  // Starts a second line without joining it to the first, so that the one stroke below draws both
  // arms.
  cairo_move_to(cairo, inset, size - inset);
  cairo_line_to(cairo, size - inset, inset);
  cairo_stroke(cairo);
}

}  // namespace korvadel

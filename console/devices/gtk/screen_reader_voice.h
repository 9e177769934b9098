#pragma once

#include <gtk/gtk.h>

#include <string>

namespace korvadel {

// Says a text to screen readers: as GTK's announcement where GTK has one (4.14 and later), else
// as the focused widget's new accessible description, which Orca speaks when it changes on the
// widget that has the focus. GTK's version is asked at run time, so that the plugin built against
// GTK 4.8 announces too where a newer GTK runs it.
class ScreenReaderVoice {
 public:
  explicit ScreenReaderVoice(GtkWidget* focused);

  // What announces: the window, which a reader knows from the window's activation by the time
  // anything is said, where Orca 48 now and then takes a widget new to it for one it saw go and
  // drops its events. The focused widget until then.
  void AnnounceFrom(GtkWidget* window) { announcer_ = window; }
  void Say(const std::string& utf8);
  // Whether a reader hears what was said when the widget takes the focus, as a part of it; then
  // it is said first, else the focus comes first, as a new focus cuts short what is being said.
  bool HeardWithFocus() const { return announce_ == nullptr; }

  using Announce = void (*)(GtkAccessible*, const char*, int);

 private:
  GtkWidget* focused_;
  GtkWidget* announcer_;
  Announce announce_;
};

}  // namespace korvadel

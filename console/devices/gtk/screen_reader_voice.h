#pragma once

#include <gtk/gtk.h>

#include <string>

namespace korvadel {

// Says a text to screen readers through a widget: as GTK's announcement where GTK has one (4.14
// and later), else as the widget's new accessible description, which Orca speaks when it changes
// on the widget that has the focus. GTK's version is asked at run time, so that the plugin built
// against GTK 4.8 announces too where a newer GTK runs it.
class ScreenReaderVoice {
 public:
  explicit ScreenReaderVoice(GtkWidget* widget);

  void Say(const std::string& utf8);
  // Whether a reader hears what was said when the widget takes the focus, as a part of it; then
  // it is said first, else the focus comes first, as a new focus cuts short what is being said.
  bool HeardWithFocus() const { return announce_ == nullptr; }

  using Announce = void (*)(GtkAccessible*, const char*, int);

 private:
  GtkWidget* widget_;
  Announce announce_;
};

}  // namespace korvadel

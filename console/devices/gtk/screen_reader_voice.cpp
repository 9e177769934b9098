#include "screen_reader_voice.h"

#include <dlfcn.h>

namespace korvadel {

namespace {
// GtkAccessibleAnnouncementPriority's middle value: said after what is being said, not instead.
constexpr int kPriorityMedium = 1;

ScreenReaderVoice::Announce FindAnnounce() {
  if (gtk_get_major_version() != 4 || gtk_get_minor_version() < 14) return nullptr;
  void* gtk = dlopen("libgtk-4.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (gtk == nullptr) return nullptr;
  auto* announce =
      reinterpret_cast<ScreenReaderVoice::Announce>(dlsym(gtk, "gtk_accessible_announce"));
  dlclose(gtk);  // only the reference NOLOAD added; GTK stays loaded
  return announce;
}
}  // namespace

ScreenReaderVoice::ScreenReaderVoice(GtkWidget* widget)
    : widget_(widget), announce_(FindAnnounce()) {}

void ScreenReaderVoice::Say(const std::string& utf8) {
  if (announce_ != nullptr) {
    announce_(GTK_ACCESSIBLE(widget_), utf8.c_str(), kPriorityMedium);
  } else {
    gtk_accessible_update_property(GTK_ACCESSIBLE(widget_), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION,
                                   utf8.c_str(), -1);
  }
}

}  // namespace korvadel

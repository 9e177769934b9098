#include "window_identity.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <memory>
#include <vector>

#include "program_icon.h"
#include "utf8_decoder.h"

namespace korvadel {

namespace {
// The caption as WM_NAME holds it: Latin-1 where every character fits, else compound text; where
// Xlib cannot make that either, Latin-1 with a question mark for each character that does not fit.
XTextProperty LegacyName(const std::string& utf8) {
  std::string latin1;
  bool fits = true;
  Utf8Decoder decoder;
  for (const char byte : utf8) {
    const auto character = decoder.Feed(static_cast<std::uint8_t>(byte));
    if (!character) continue;
    fits = fits && *character <= 0xFF;
    latin1.push_back(*character <= 0xFF ? static_cast<char>(*character) : '?');
  }
  XTextProperty property;
  char* list[] = {const_cast<char*>(utf8.c_str())};
  if (!fits &&
      Xutf8TextListToTextProperty(fl_display, list, 1, XCompoundTextStyle, &property) == Success) {
    return property;
  }
  char* latin1List[] = {latin1.data()};
  XStringListToTextProperty(latin1List, 1, &property);
  return property;
}
}  // namespace

// FLTK writes WM_CLASS as the instance given and the class with a capital, as GTK does for an
// application ID ("test.korvadel.reckon", "Test.korvadel.reckon"): shells match the instance to
// the launcher's StartupWMClass and to "<instance>.desktop".
void AnnounceDesktopId(Fl_Window& window, const char* desktopId) { window.xclass(desktopId); }

void SetProgramIcon(Fl_Window& window, std::span<const IconShape> mark) {
  constexpr std::array<int, 4> kSizes = {16, 32, 48, 64};
  std::vector<std::vector<std::uint8_t>> pixels;
  std::vector<std::unique_ptr<Fl_RGB_Image>> images;
  std::vector<const Fl_RGB_Image*> icons;
  for (const int size : kSizes) {
    pixels.push_back(ProgramIconRgba(mark, size));
    images.push_back(std::make_unique<Fl_RGB_Image>(pixels.back().data(), size, size, 4));
    icons.push_back(images.back().get());
  }
  window.icons(icons.data(), static_cast<int>(icons.size()));  // FLTK keeps copies
}

void ShowCaption(Fl_Window& window, const std::string& utf8) {
  if (!window.shown()) return;
  const Window xid = fl_xid(&window);
  XTextProperty legacy = LegacyName(utf8);
  XSetWMName(fl_display, xid, &legacy);
  XSetWMIconName(fl_display, xid, &legacy);
  XFree(legacy.value);
  const Atom utf8String = XInternAtom(fl_display, "UTF8_STRING", False);
  for (const char* property : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
    XChangeProperty(fl_display, xid, XInternAtom(fl_display, property, False), utf8String, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
  }
}

}  // namespace korvadel

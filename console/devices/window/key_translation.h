#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "console_device.h"
#include "view_scrolling.h"

namespace korvadel {

// What one key press in the window means: keys or a break for the console, or a move of the view.
struct WindowKey {
  std::vector<DeviceEvent> events;
  std::optional<ViewKey> scroll;
};

// From an FLTK key event: Fl::event_key(), Fl::event_state() and Fl::event_text() (UTF-8).
WindowKey TranslateKey(int key, int state, std::string_view text);

}  // namespace korvadel

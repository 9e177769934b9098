#pragma once

#include <string_view>
#include <vector>

#include "console_input.h"

namespace korvadel {

// The console inputs of one FLTK key event, from Fl::event_key(), Fl::event_state() and
// Fl::event_text() (UTF-8): an input method's text may type several characters.
std::vector<ConsoleInput> TranslateKey(int key, int state, std::string_view text);

}  // namespace korvadel

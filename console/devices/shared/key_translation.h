#pragma once

#include <string_view>
#include <vector>

#include "console_input.h"

namespace korvadel {

// The modifiers held with a key, as every window toolkit reports them; meta is the logo key.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The console inputs of one key press in a window: `key` is its X keysym (FLTK's key numbers and
// GDK's keyvals both are, a letter as its lower case), `text` the UTF-8 it types, with Ctrl held
// its control character: an input method's text may type several characters.
std::vector<ConsoleInput> TranslateKey(unsigned key, KeyModifiers held, std::string_view text);

}  // namespace korvadel

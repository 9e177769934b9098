#pragma once

#include <gdk/gdk.h>

#include <vector>

#include "console_input.h"

namespace korvadel {

// The console inputs of a key press as GDK reports it: its keyval and the modifiers held. With
// Ctrl held a letter types its control character (Ctrl+C, Ctrl+M...), as a terminal's keys do.
std::vector<ConsoleInput> TranslateGdkKey(guint keyval, GdkModifierType state);

}  // namespace korvadel

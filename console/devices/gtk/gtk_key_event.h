#pragma once

#include <gtk/gtk.h>

#include <deque>
#include <vector>

#include "console_device.h"

namespace korvadel {

// The console inputs of a key press as GDK reports it: its keyval and the modifiers held. With
// Ctrl held a letter types its control character (Ctrl+C, Ctrl+M...), as a terminal's keys do.
std::vector<ConsoleInput> TranslateGdkKey(guint keyval, GdkModifierType state);

// Every key pressed in `widget`'s window, and what the desktop's input method types there,
// becomes the console's inputs before any widget sees it: no shortcut of GTK's own (copy, paste,
// the context menu's key, focus moves) acts past the console's table.
void ListenToKeys(GtkWidget* widget, std::deque<ConsoleInput>& inputs);

}  // namespace korvadel

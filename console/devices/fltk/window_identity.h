#pragma once

#include <FL/Fl_Window.H>

#include <span>
#include <string>

#include "icon_shape.h"

namespace korvadel {

// The window's class is the program's desktop ID, so that the shell matches the window to its
// launcher; set before the window shows, when the window manager reads it.
void AnnounceDesktopId(Fl_Window& window, const char* desktopId);

// The program's icon in the sizes a window manager and a task bar pick from (_NET_WM_ICON);
// set before the window shows.
void SetProgramIcon(Fl_Window& window, std::span<const IconShape> mark);

// The caption in every name property a window manager reads, once the window shows: FLTK 1.3
// writes UTF-8 bytes into WM_NAME and WM_ICON_NAME, which are Latin-1 (or compound text), so
// those are written again as they should be, beside the UTF-8 _NET_WM_NAME and
// _NET_WM_ICON_NAME.
void ShowCaption(Fl_Window& window, const std::string& utf8);

}  // namespace korvadel

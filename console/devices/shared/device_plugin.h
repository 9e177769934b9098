#pragma once

#include <cstddef>

#include "console_device.h"
#include "icon_shape.h"

// The terminal and window devices live in plugins, each loaded only when its device is used, so
// that a run through the stream loads neither ncurses nor FLTK and X. The program links its C++
// runtime statically and a plugin uses the shared one: nothing but this plain C entry point and
// the ConsoleDevice interface crosses between them, and no exception does.

// Gives a new device for the program named `programName` (as its messages name it), whose window
// announces the program's desktop ID (the name of its launcher) and whose icon shows its mark of
// `markShapes` shapes, or null and the one-line reason in whyNot.
extern "C" korvadel::ConsoleDevice* korvadel_open_device(const char* programName,
                                                         const char* desktopId,
                                                         const korvadel::IconShape* mark,
                                                         std::size_t markShapes, char* whyNot,
                                                         std::size_t whyNotSize) noexcept;

namespace korvadel {

using OpenDeviceFunction = decltype(&korvadel_open_device);
inline constexpr char kOpenDeviceSymbol[] = "korvadel_open_device";

}  // namespace korvadel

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

// A device may have a preparation: a plugin of its own that needs none of the device's heavier
// libraries (the GTK window's finds the desktop's buses, with GIO and Xlib alone). The launcher
// loads it first and calls this entry, which starts the preparation's work on a thread of its own
// and returns at once; the launcher then loads the device's plugin, so that what the preparation
// waits for costs the start nothing. It gives what the launcher calls next, on the program's own
// thread, before the device opens: the preparation's end, which waits for its work and names what
// it found in the environment (which no other thread may touch); or null.
using FinishPreparingFunction = void (*)() noexcept;
extern "C" FinishPreparingFunction korvadel_prepare_device(const char* programName) noexcept;

namespace korvadel {

using OpenDeviceFunction = decltype(&korvadel_open_device);
inline constexpr char kOpenDeviceSymbol[] = "korvadel_open_device";
using PrepareDeviceFunction = decltype(&korvadel_prepare_device);
inline constexpr char kPrepareDeviceSymbol[] = "korvadel_prepare_device";

}  // namespace korvadel

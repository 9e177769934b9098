#pragma once

#include <cstddef>

#include "console_device.h"

// The window device lives in a plugin, loaded only for --window, so that the other devices never
// load FLTK and X. The program links its C++ runtime statically and the plugin uses the shared
// one: nothing but this plain C entry point and the ConsoleDevice interface crosses between them,
// and no exception does.

// Opens the display and gives a new device for the program, or null and the one-line reason in
// whyNot.
extern "C" korvadel::ConsoleDevice* korvadel_open_window_device(const char* programName,
                                                                char* whyNot,
                                                                std::size_t whyNotSize) noexcept;

namespace korvadel {

using OpenWindowDeviceFunction = decltype(&korvadel_open_window_device);
inline constexpr char kOpenWindowDeviceSymbol[] = "korvadel_open_window_device";

}  // namespace korvadel

#pragma once

#include <string_view>

#include "console.h"
#include "frame_texts.h"

namespace korvadel {

// Sets the caption, then writes the three banner lines, each followed by a one-space line.
void ShowBanner(Console& console, const FrameTexts& texts);

// Writes the footer and the exit prompt, waits for Enter and closes the console with `exitCode`.
[[noreturn]] void ShowFooter(Console& console, const FrameTexts& texts, std::string_view exitPrompt,
                             int exitCode = 0);

}  // namespace korvadel

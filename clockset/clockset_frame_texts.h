/*
 * Declares the accessor that gives clockset's frame texts by reference.
 */
#pragma once

#include "frame_texts.h"

namespace korvadel {

const FrameTexts& ClocksetFrameTexts();

}  // namespace korvadel

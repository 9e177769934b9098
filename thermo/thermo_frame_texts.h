/*
 * Gives access to the one shared set of screen texts.
 */
#pragma once

#include "frame_texts.h"

namespace korvadel {

const FrameTexts& ThermoFrameTexts();

}  // namespace korvadel

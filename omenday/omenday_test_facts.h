#pragma once

// omenday as the tests that take every program know it.
#include "omenday_frame_texts.h"
#include "program_facts.h"

namespace korvadel {

inline const ProgramFacts kOmendayFacts{
    .name = "omenday",
    .path = OMENDAY_PATH,
    .answers = {{"\n", false}},
    .exitCodes = {0, 1, 2, 74, 255},
    .frameTexts = OmendayFrameTexts,
    .frame = kOmendayFrame,
    .frameLengths = {74, 74, 74},
};

}  // namespace korvadel

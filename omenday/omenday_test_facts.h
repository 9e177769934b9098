#pragma once

// omenday as the tests that take every program know it.
#include "omenday_frame_texts.h"
#include "program_facts.h"

namespace korvadel {

inline const ProgramFacts kOmendayFacts{"omenday",
                                        OMENDAY_PATH,
                                        {{"\n", false}},
                                        {0, 1, 2, 74, 255},
                                        OmendayFrameTexts,
                                        kOmendayFrame,
                                        74,
                                        74,
                                        74};

}  // namespace korvadel

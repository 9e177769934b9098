#pragma once

// omenday as the tests that take every program know it.
#include "omenday_frame_texts.h"
#include "program_facts.h"

namespace korvadel {

// Its frame as the stream shows it, spelled out apart from the frame code.
inline const ExpectedFrame kOmendayFrame{"Sinhala Softwares from Korvadel Creations\xC2\xAE",
                                         kPlainBannerLine1,
                                         "Korvadel Creations",
                                         Repeated(":", 35) + "Sinhala Version" + Repeated(":", 24),
                                         kUnderscoreRule,
                                         3,
                                         "Press [Enter] to Exit...."};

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

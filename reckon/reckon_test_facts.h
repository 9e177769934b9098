#pragma once

// reckon as the tests that take every program know it.
#include "program_facts.h"
#include "reckon_frame_texts.h"

namespace korvadel {

// Its frame as the stream shows it, spelled out apart from the frame code.
inline const ExpectedFrame kReckonFrame{"Calculator v1.0 - Korvadel Creations",
                                        kPlainBannerLine1,
                                        "Calculator v1.0",
                                        kColonRule,
                                        kUnderscoreRule,
                                        1,
                                        kEnterPrompt};

inline const ProgramFacts kReckonFacts{
    .name = "reckon",
    .path = RECKON_PATH,
    .answers = {{"A\n", false},
                {"5\n", true, "DC1B:0051"},
                {"5\n", true, "DC1B:0054"},
                {"\n", false}},
    .exitCodes = {0, 1, 2, 74, 106, 200, 255},
    .frameTexts = ReckonFrameTexts,
    .frame = kReckonFrame,
    .frameLengths = {74, 75, 74},
};

}  // namespace korvadel

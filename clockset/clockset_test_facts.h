#pragma once

// clockset as the tests that take every program know it: CLOCKSET_PATH is its test build, whose
// clock is fake.
#include "clockset_frame_texts.h"
#include "program_facts.h"

namespace korvadel {

// Its frame as the stream shows it, spelled out apart from the frame code.
inline const ExpectedFrame kClocksetFrame{"System Date/Time Changer v1.0 - Korvadel Creations",
                                          kPlainBannerLine1,
                                          "System Date/Time Changer  v1.0",
                                          kColonRule,
                                          kUnderscoreRule,
                                          1,
                                          kEnterPrompt};

inline const ProgramFacts kClocksetFacts{
    .name = "clockset",
    .path = CLOCKSET_PATH,
    .answers = {{"y\n", false},
                {"1\n", true, "67C1:0046"},
                {"2\n", true, "67C1:0047"},
                {"3\n", true, "67C1:0048"},
                {"2020\n", true, "67C1:004E"},
                {"1\n", true, "67C1:004F"},
                {"1\n", true, "67C1:0050"},
                {"\n", false}},
    .exitCodes = {0, 1, 2, 74, 106, 255},
    .frameTexts = ClocksetFrameTexts,
    .frame = kClocksetFrame,
    .frameLengths = {74, 75, 74},
};

}  // namespace korvadel

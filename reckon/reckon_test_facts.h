#pragma once

// reckon as the tests that take every program know it.
#include "program_facts.h"
#include "reckon_frame_texts.h"

namespace korvadel {

inline const ProgramFacts kReckonFacts{
    "reckon",
    RECKON_PATH,
    {{"A\n", false}, {"5\n", true, "DC1B:0051"}, {"5\n", true, "DC1B:0054"}, {"\n", false}},
    {0, 1, 2, 74, 106, 200, 255},
    ReckonFrameTexts,
    kReckonFrame,
    74,
    75,
    74};

}  // namespace korvadel

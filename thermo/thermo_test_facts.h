#pragma once

// thermo as the tests that take every program know it.
#include "program_facts.h"
#include "thermo_frame_texts.h"

namespace korvadel {

inline const ProgramFacts kThermoFacts{
    .name = "thermo",
    .path = THERMO_PATH,
    .answers = {{"5\n", true, "54E0:0011"}, {"\n", false}},
    .exitCodes = {0, 1, 2, 74, 106, 205, 255},
    .frameTexts = ThermoFrameTexts,
    .frame = kThermoFrame,
    .frameLengths = {75, 75, 74},
};

}  // namespace korvadel

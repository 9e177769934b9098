#pragma once

// thermo as the tests that take every program know it.
#include "program_facts.h"
#include "thermo_frame_texts.h"

namespace korvadel {

// Its frame as the stream shows it, spelled out apart from the frame code.
inline const ExpectedFrame kThermoFrame{
    "Celcius to Fahrenheit Converter v1.0 - Korvadel Creations",
    Repeated("|", 29) + " KRV CREATIONS\xC2\xAE " + Repeated("|", 30),
    "Celcius to Fahrenheit Converter v1.0",
    kColonRule,
    Repeated("\xC2\xB1", 74),
    1,
    kEnterPrompt};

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

/*
 * Builds the banner and footer texts on the first call and returns the same object from then on.
 */
#include "thermo_frame_texts.h"

#include <string>

#include "shared_frame_pieces.h"

namespace korvadel {

namespace {
constexpr char kPlusMinusSign = '\xB1';  // Windows-1252
}

const FrameTexts& ThermoFrameTexts() {
  // Being static, the object outlives each call, so callers may keep the reference. Values are
  // matched by position, so their order matters.
  static const FrameTexts texts{"Celcius to Fahrenheit Converter v1.0 - Korvadel Creations",
                                BannerLine1(std::string(" KRV CREATIONS") + kRegisteredSign + " "),
                                "Celcius to Fahrenheit Converter v1.0",
                                ColonRule(),
                                std::string(74, kPlusMinusSign),
                                kRightsLine,
                                1,
                                kCommonExitPrompt};
  return texts;
}

}  // namespace korvadel

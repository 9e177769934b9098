/*
 * Keeps reckon's banner, footer and exit prompt texts in one static object, built on the first
 * call, so the returned reference stays valid while the program runs.
 */
#include "reckon_frame_texts.h"

#include "shared_frame_pieces.h"

namespace korvadel {

const FrameTexts& ReckonFrameTexts() {
  static const FrameTexts texts{"Calculator v1.0 - Korvadel Creations",
                                PlainBannerLine1(),
                                "Calculator v1.0",
                                ColonRule(),
                                UnderscoreRule(),
                                kRightsLine,
                                1,
                                kCommonExitPrompt};
  return texts;
}

}  // namespace korvadel

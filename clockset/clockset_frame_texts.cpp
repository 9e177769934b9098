/*
 * Builds clockset's frame texts from its own title and banner line and the shared banner, rule and
 * prompt pieces.
 */
#include "clockset_frame_texts.h"

#include "shared_frame_pieces.h"

namespace korvadel {

const FrameTexts& ClocksetFrameTexts() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const FrameTexts texts{"System Date/Time Changer v1.0 - Korvadel Creations",
                                PlainBannerLine1(),
                                "System Date/Time Changer  v1.0",
                                ColonRule(),
                                UnderscoreRule(),
                                kRightsLine,
                                1,
                                kCommonExitPrompt};
  return texts;
}

}  // namespace korvadel

/*
 * Builds omenday's frame texts from shared pieces and its own title and version line, once on
 * first use; callers share that one constant object.
 */
#include "omenday_frame_texts.h"

#include <string>

#include "shared_frame_pieces.h"

namespace korvadel {

const FrameTexts& OmendayFrameTexts() {
  static const FrameTexts texts{
      std::string("Sinhala Softwares from Korvadel Creations") + kRegisteredSign,
      PlainBannerLine1(),
      kMakerLine,
      std::string(35, ':') + "Sinhala Version" + std::string(24, ':'),
      UnderscoreRule(),
      kRightsLine,
      3,
      "Press [Enter] to Exit...."};
  return texts;
}

}  // namespace korvadel

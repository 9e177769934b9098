/*
 * Builds the shared banner and rule lines from runs of one repeated character, a new string on
 * each call.
 */
#include "shared_frame_pieces.h"

namespace korvadel {

std::string BannerLine1(std::string_view mark) {
  std::string line(29, '|');
  line.append(mark);
  line.append(30, '|');
  return line;
}

std::string PlainBannerLine1() { return BannerLine1(" KRV CREATIONS "); }

std::string ColonRule() { return std::string(75, ':'); }

std::string UnderscoreRule() { return std::string(74, '_'); }

}  // namespace korvadel

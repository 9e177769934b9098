#include "frame_rows.h"

namespace korvadel {

std::vector<std::string> BannerRows(const std::string& bannerLine1, const std::string& line2Left,
                                    const std::string& bannerLine3) {
  std::string line2 = line2Left;
  line2.resize(56, ' ');
  return {bannerLine1, " ", line2 + "info@korvadel.test", " ", bannerLine3, " "};
}

std::vector<std::string> FooterRows(const std::string& footerRule, int blankLines,
                                    const std::string& exitPrompt) {
  std::vector<std::string> rows = {footerRule, "Korvadel Creations", "info@korvadel.test",
                                   "Copyright (C) 2026 Korvadel Creations. All rights reserved."};
  for (int i = 0; i < blankLines; ++i) rows.push_back(" ");
  rows.push_back(exitPrompt);
  return rows;
}

}  // namespace korvadel

/*
 * Builds the rows a complete run should show, from a frame's pieces, the dialogue and the exit
 * prompt.
 */
#include "frame_rows.h"

namespace korvadel {

std::vector<std::string> FramedRows(const ExpectedFrame& frame,
                                    const std::vector<std::string>& dialogue,
                                    const std::string& exitPrompt) {
  std::string line2 = frame.bannerLine2Left;
  // Pads the left text so that the address starts at column 57: "Calculator v1.0" gets 41 spaces.
  // A text over 56 bytes would be cut.
  line2.resize(56, ' ');
  std::vector<std::string> rows = {frame.bannerLine1, " ", line2 + "info@korvadel.test", " ",
                                   frame.bannerLine3, " "};
  rows.insert(rows.end(), dialogue.begin(), dialogue.end());
  for (const std::string& row :
       {frame.footerRule, std::string("Korvadel Creations"), std::string("info@korvadel.test"),
        std::string("Copyright (C) 2026 Korvadel Creations. All rights reserved.")}) {
    rows.push_back(row);
  }
  rows.insert(rows.end(), frame.footerBlankLines, " ");
  rows.push_back(exitPrompt);
  return rows;
}

}  // namespace korvadel

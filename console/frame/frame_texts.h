#pragma once

#include <string>

namespace korvadel {

// One program's frame: caption, banner and footer. Windows-1252 texts. Each program keeps its
// own record in its folder.
struct FrameTexts {
  std::string title;  // at most 79 characters
  std::string bannerLine1;
  std::string bannerLine2Left;
  std::string bannerLine3;
  std::string footerRule;
  std::string rightsLine;
  int footerBlankLines = 1;
  std::string exitPrompt;
};

}  // namespace korvadel

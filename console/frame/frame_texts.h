#pragma once

#include <string>

namespace korvadel {

// One program's frame: caption, banner and footer. Windows-1252 texts.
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

extern const char kMakerLine[];
extern const char kContactAddress[];

const FrameTexts& ReckonFrameTexts();
const FrameTexts& ClocksetFrameTexts();
const FrameTexts& ThermoFrameTexts();
const FrameTexts& OmendayFrameTexts();

}  // namespace korvadel

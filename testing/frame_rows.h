#pragma once

#include <string>
#include <vector>

namespace korvadel {

// A program's frame, its caption and its usual exit prompt as the stream shows them, in UTF-8,
// spelled out independently of the frame code so that the tests check it.
struct ExpectedFrame {
  std::string title;
  std::string bannerLine1;
  std::string bannerLine2Left;
  std::string bannerLine3;
  std::string footerRule;
  int footerBlankLines;
  std::string exitPrompt;
};

extern const ExpectedFrame kReckonFrame;
extern const ExpectedFrame kThermoFrame;
extern const ExpectedFrame kClocksetFrame;
extern const ExpectedFrame kOmendayFrame;

// The whole screen of a run: the banner, the dialogue's rows, the footer and the exit prompt.
std::vector<std::string> FramedRows(const ExpectedFrame& frame,
                                    const std::vector<std::string>& dialogue,
                                    const std::string& exitPrompt);

}  // namespace korvadel

#pragma once

#include <string>
#include <vector>

namespace korvadel {

// A program's frame as its rows show on the stream, in UTF-8, spelled out independently of the
// frame code so that the tests check it.
struct ExpectedFrame {
  std::string bannerLine1;
  std::string bannerLine2Left;
  std::string bannerLine3;
  std::string footerRule;
  int footerBlankLines;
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

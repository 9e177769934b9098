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

// The pieces most frames share; each program's frame is in its folder's NAME_test_facts.h.
inline std::string Repeated(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}
inline const std::string kPlainBannerLine1 =
    Repeated("|", 29) + " KRV CREATIONS " + Repeated("|", 30);
inline const std::string kColonRule = Repeated(":", 75);
inline const std::string kUnderscoreRule = Repeated("_", 74);
inline const std::string kEnterPrompt = "Press [ENTER] to Exit ...";

// The whole screen of a run: the banner, the dialogue's rows, the footer and the exit prompt.
std::vector<std::string> FramedRows(const ExpectedFrame& frame,
                                    const std::vector<std::string>& dialogue,
                                    const std::string& exitPrompt);

}  // namespace korvadel

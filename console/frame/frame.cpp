/*
 * Writes the opening and closing text of a console program, in a fixed order, from the strings of
 * one FrameTexts and the shared maker and address lines.
 */
#include "frame.h"

#include <string>

#include "shared_frame_pieces.h"

namespace korvadel {

namespace {
constexpr std::size_t kContactColumn = 56;  // the address starts in the column after it
}

void ShowBanner(Console& console, const FrameTexts& texts) {
  console.SetTitle(texts.title);
  console.WriteText(texts.bannerLine1);
  console.EndLine();
  console.WriteBlankLine();
  std::string line2 = texts.bannerLine2Left;
  // Pads but never cuts: "Calculator v1.0" has 15 characters and gets 41 spaces, while a left part
  // of 56 or more pushes the address right.
  if (line2.size() < kContactColumn) line2.resize(kContactColumn, ' ');
  console.WriteText(line2 + kContactAddress);
  console.EndLine();
  console.WriteBlankLine();
  console.WriteText(texts.bannerLine3);
  console.EndLine();
  console.WriteBlankLine();
}

void ShowFooter(Console& console, const FrameTexts& texts, std::string_view exitPrompt,
                int exitCode) {
  console.WriteText(texts.footerRule);
  console.EndLine();
  console.WriteText(kMakerLine);
  console.EndLine();
  console.WriteText(kContactAddress);
  console.EndLine();
  console.WriteText(texts.rightsLine);
  console.EndLine();
  for (int i = 0; i < texts.footerBlankLines; ++i) console.WriteBlankLine();
  console.WriteText(exitPrompt);
  console.SkipLine();
  // The [[noreturn]] in the header relies on this call not coming back.
  console.CloseConsole(exitCode);
}

}  // namespace korvadel

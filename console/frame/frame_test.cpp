/*
 * Runs the banner and footer in a Console over a scripted device and compares the rows, caption
 * and exit code. Input is typed before the run starts. A script that runs out counts as a closed
 * window and gives 255, which shows whether the footer got past its wait for Enter.
 */
#include "frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scripted_device.h"
#include "shared_frame_pieces.h"

namespace korvadel {
namespace {

using ::testing::ElementsAre;

// A frame of the widest kind: the maker as the banner's left part and three blank lines.
const FrameTexts kTexts{"Caption",
                        std::string(74, '|'),
                        kMakerLine,
                        std::string(74, ':'),
                        std::string(74, '_'),
                        "Rights",
                        3,
                        "Press [Enter] to Exit...."};

TEST(FrameTest, BannerThenFooterWithItsBlankLinesAndPrompt) {
  ScriptedDevice device;
  // The letters are echoed behind the prompt, hence "bye" in the last expected row; the return
  // then lets the footer close with its default code 0.
  device.Type("bye\r");
  Console console(device, "/bin/p");
  const int exitCode = console.Run([&](Console& c) {
    ShowBanner(c, kTexts);
    ShowFooter(c, kTexts, kTexts.exitPrompt);
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(device.titles.front(), kTexts.title);
  // 18 characters and 38 spaces fill the 56 columns before the address, whose 18 characters bring
  // the row to 74, as wide as the rules in kTexts.
  const std::string line2 = "Korvadel Creations" + std::string(38, ' ') + "info@korvadel.test";
  EXPECT_THAT(device.Rows(),
              ElementsAre(kTexts.bannerLine1, "", line2, "", kTexts.bannerLine3, "",
                          kTexts.footerRule, "Korvadel Creations", "info@korvadel.test",
                          kTexts.rightsLine, "", "", "", "Press [Enter] to Exit....bye"));
  EXPECT_EQ(line2.size(), 74u);
}

// Ordinary keys are echoed but do not end the wait.
TEST(FrameTest, FooterClosesOnlyAfterEnter) {
  ScriptedDevice device;
  device.Type("typed");
  Console console(device, "/bin/p");
  const int exitCode =
      console.Run([](Console& c) { ShowFooter(c, kTexts, "Press Close Button [X] to Exit ..."); });
  EXPECT_EQ(exitCode, 255);  // the script ran out: the window was closed
  EXPECT_EQ(device.Rows().back(), "Press Close Button [X] to Exit ...typed");
}

// Exit code 1 differs from both the default 0 and the 255 of a closed window, so each result has
// one possible cause. Nothing is echoed in either case, so the prompt stays the last row.
TEST(FrameTest, FooterEndsWithTheExitCodeItIsGivenOnlyAfterEnter) {
  for (const bool enter : {true, false}) {
    ScriptedDevice device;
    if (enter) device.Type("\r");
    Console console(device, "/bin/p");
    const int exitCode =
        console.Run([](Console& c) { ShowFooter(c, kTexts, kTexts.exitPrompt, 1); });
    EXPECT_EQ(exitCode, enter ? 1 : 255);
    EXPECT_EQ(device.Rows().back(), kTexts.exitPrompt);
  }
}

}  // namespace
}  // namespace korvadel

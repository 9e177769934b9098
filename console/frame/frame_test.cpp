#include "frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scripted_device.h"

namespace korvadel {
namespace {

using ::testing::ElementsAre;

TEST(FrameTextsTest, LinesHaveTheirLengths) {
  struct Case {
    const FrameTexts& texts;
    std::size_t bannerLine1, bannerLine3, footerRule;
  };
  const Case cases[] = {
      {ReckonFrameTexts(), 74, 75, 74},
      {ClocksetFrameTexts(), 74, 75, 74},
      {ThermoFrameTexts(), 75, 75, 74},
      {OmendayFrameTexts(), 74, 74, 74},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.texts.bannerLine1.size(), c.bannerLine1) << c.texts.title;
    EXPECT_EQ(c.texts.bannerLine3.size(), c.bannerLine3) << c.texts.title;
    EXPECT_EQ(c.texts.footerRule.size(), c.footerRule) << c.texts.title;
    EXPECT_LE(c.texts.title.size(), 79u);
  }
  EXPECT_EQ(std::string(kContactAddress).size(), 18u);
  EXPECT_EQ(ThermoFrameTexts().bannerLine1.substr(29, 16), " KRV CREATIONS\xAE ");
  EXPECT_EQ(ThermoFrameTexts().footerRule, std::string(74, '\xB1'));
  EXPECT_EQ(OmendayFrameTexts().title, "Sinhala Softwares from Korvadel Creations\xAE");
}

TEST(FrameTest, BannerThenFooterWithItsBlankLinesAndPrompt) {
  ScriptedDevice device;
  device.Type("bye\r");
  Console console(device, "/bin/p");
  const FrameTexts& texts = OmendayFrameTexts();
  const int exitCode = console.Run([&](Console& c) {
    ShowBanner(c, texts);
    ShowFooter(c, texts, texts.exitPrompt);
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(device.titles.front(), texts.title);
  const std::string line2 = "Korvadel Creations" + std::string(38, ' ') + "info@korvadel.test";
  EXPECT_THAT(device.Rows(),
              ElementsAre(texts.bannerLine1, "", line2, "", texts.bannerLine3, "", texts.footerRule,
                          "Korvadel Creations", "info@korvadel.test", texts.rightsLine, "", "", "",
                          "Press [Enter] to Exit....bye"));
  EXPECT_EQ(line2.size(), 74u);
}

TEST(FrameTest, FooterClosesOnlyAfterEnter) {
  ScriptedDevice device;
  device.Type("typed");
  Console console(device, "/bin/p");
  const int exitCode = console.Run(
      [](Console& c) { ShowFooter(c, ReckonFrameTexts(), "Press Close Button [X] to Exit ..."); });
  EXPECT_EQ(exitCode, 255);  // the script ran out: the window was closed
  EXPECT_EQ(device.Rows().back(), "Press Close Button [X] to Exit ...typed");
}

TEST(FrameTest, FooterEndsWithTheExitCodeItIsGivenOnlyAfterEnter) {
  for (const bool enter : {true, false}) {
    ScriptedDevice device;
    if (enter) device.Type("\r");
    Console console(device, "/bin/p");
    const FrameTexts& texts = ClocksetFrameTexts();
    const int exitCode =
        console.Run([&](Console& c) { ShowFooter(c, texts, texts.exitPrompt, 1); });
    EXPECT_EQ(exitCode, enter ? 1 : 255);
    EXPECT_EQ(device.Rows().back(), texts.exitPrompt);
  }
}

}  // namespace
}  // namespace korvadel

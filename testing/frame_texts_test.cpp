// Every program's frame texts, checked side by side: each is a constant kept with its program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1252.h"
#include "every_program.h"
#include "frame.h"
#include "frame_rows.h"
#include "omenday_frame_texts.h"
#include "scripted_device.h"
#include "shared_frame_pieces.h"
#include "thermo_frame_texts.h"

namespace korvadel {
namespace {

using ::testing::ElementsAreArray;

TEST(FrameTextsTest, LinesHaveTheirLengths) {
  for (const ProgramFacts* program : kEveryProgram) {
    SCOPED_TRACE(program->name);
    const FrameTexts& texts = program->frameTexts();
    EXPECT_EQ(texts.bannerLine1.size(), program->frameLengths.bannerLine1);
    EXPECT_EQ(texts.bannerLine3.size(), program->frameLengths.bannerLine3);
    EXPECT_EQ(texts.footerRule.size(), program->frameLengths.footerRule);
    EXPECT_LE(texts.title.size(), 79u);
  }
  EXPECT_EQ(std::string(kContactAddress).size(), 18u);
  EXPECT_EQ(ThermoFrameTexts().bannerLine1.substr(29, 16), " KRV CREATIONS\xAE ");
  EXPECT_EQ(ThermoFrameTexts().footerRule, std::string(74, '\xB1'));
  EXPECT_EQ(OmendayFrameTexts().title, "Sinhala Softwares from Korvadel Creations\xAE");
}

// The texts through the frame's steps give the caption and the rows the tests spell out.
TEST(FrameTextsTest, EachFrameShowsAsSpelledOut) {
  for (const ProgramFacts* program : kEveryProgram) {
    SCOPED_TRACE(program->name);
    const FrameTexts& texts = program->frameTexts();
    ScriptedDevice device;
    device.Type("\r");
    Console console(device, "/bin/p");
    const int exitCode = console.Run([&](Console& c) {
      ShowBanner(c, texts);
      ShowFooter(c, texts, texts.exitPrompt);
    });
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(device.titles.empty());
    EXPECT_EQ(Utf8FromCp1252(device.titles.front()), program->frame.title);
    // The scripted device leaves out trailing spaces.
    std::vector<std::string> expected = FramedRows(program->frame, {}, program->frame.exitPrompt);
    for (std::string& row : expected) row.erase(row.find_last_not_of(' ') + 1);
    std::vector<std::string> shown;
    for (const std::string& row : device.Rows()) shown.push_back(Utf8FromCp1252(row));
    EXPECT_THAT(shown, ElementsAreArray(expected));
  }
}

}  // namespace
}  // namespace korvadel

// Every program's frame texts, checked side by side: each is a constant kept with its program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clockset_frame_texts.h"
#include "cp1252.h"
#include "frame.h"
#include "frame_rows.h"
#include "omenday_frame_texts.h"
#include "reckon_frame_texts.h"
#include "scripted_device.h"
#include "shared_frame_pieces.h"
#include "thermo_frame_texts.h"

namespace korvadel {
namespace {

using ::testing::ElementsAreArray;

// Holds references only, which stay valid because the expected frames are globals and the tests
// call for the texts by reference.
struct ProgramFrame {
  const char* name;
  const FrameTexts& texts;
  const ExpectedFrame& expected;
  // Counted in the programs' own one-byte characters, not in UTF-8: the registered sign adds one
  // to thermo's first line, where the expected text in frame_rows.cpp spends two bytes on it.
  std::size_t bannerLine1, bannerLine3, footerRule;  // lengths
};

std::vector<ProgramFrame> ProgramFrames() {
  return {
      {"reckon", ReckonFrameTexts(), kReckonFrame, 74, 75, 74},
      {"clockset", ClocksetFrameTexts(), kClocksetFrame, 74, 75, 74},
      {"thermo", ThermoFrameTexts(), kThermoFrame, 75, 75, 74},
      {"omenday", OmendayFrameTexts(), kOmendayFrame, 74, 74, 74},
  };
}

TEST(FrameTextsTest, LinesHaveTheirLengths) {
  for (const ProgramFrame& frame : ProgramFrames()) {
    SCOPED_TRACE(frame.name);
    EXPECT_EQ(frame.texts.bannerLine1.size(), frame.bannerLine1);
    EXPECT_EQ(frame.texts.bannerLine3.size(), frame.bannerLine3);
    EXPECT_EQ(frame.texts.footerRule.size(), frame.footerRule);
    EXPECT_LE(frame.texts.title.size(), 79u);
  }
  EXPECT_EQ(std::string(kContactAddress).size(), 18u);
  // Skips the 29 bars and takes the 16 characters of the name with its sign and the spaces around
  // it.
  EXPECT_EQ(ThermoFrameTexts().bannerLine1.substr(29, 16), " KRV CREATIONS\xAE ");
  EXPECT_EQ(ThermoFrameTexts().footerRule, std::string(74, '\xB1'));
  EXPECT_EQ(OmendayFrameTexts().title, "Sinhala Softwares from Korvadel Creations\xAE");
}

// The texts through the frame's steps give the caption and the rows the tests spell out.
TEST(FrameTextsTest, EachFrameShowsAsSpelledOut) {
  for (const ProgramFrame& frame : ProgramFrames()) {
    SCOPED_TRACE(frame.name);
    ScriptedDevice device;
    // Typed ahead to answer the exit prompt that ShowFooter is given, so that the run can end with
    // 0.
    device.Type("\r");
    Console console(device, "/bin/p");
    const int exitCode = console.Run([&](Console& c) {
      ShowBanner(c, frame.texts);
      ShowFooter(c, frame.texts, frame.texts.exitPrompt);
    });
    EXPECT_EQ(exitCode, 0);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_FALSE(device.titles.empty());
    EXPECT_EQ(Utf8FromCp1252(device.titles.front()), frame.expected.title);
    // The scripted device leaves out trailing spaces.
    std::vector<std::string> expected = FramedRows(frame.expected, {}, frame.expected.exitPrompt);
    // For a row of spaces only, find_last_not_of gives npos, and adding 1 wraps it to 0, so the
    // whole row is erased. A blank " " becomes "" in this way, and "ab " becomes "ab".
    for (std::string& row : expected) row.erase(row.find_last_not_of(' ') + 1);
    std::vector<std::string> shown;
    // The device holds the rows in code page 1252, so they are converted before the comparison
    // with the UTF-8 rows.
    for (const std::string& row : device.Rows()) shown.push_back(Utf8FromCp1252(row));
    EXPECT_THAT(shown, ElementsAreArray(expected));
  }
}

}  // namespace
}  // namespace korvadel

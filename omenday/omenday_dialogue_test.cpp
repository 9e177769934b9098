/*
 * Runs the dialogue in process against a scripted device and a fake clock, then compares the rows
 * left on the device. Each test sets the clock's date before calling Run, because the dialogue
 * reads it during the run.
 */
#include "omenday_dialogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "fake_clock.h"
#include "omenday_frame_texts.h"
#include "scripted_device.h"

namespace korvadel {
namespace {

using ::testing::ElementsAre;

class OmendayDialogueTest : public ::testing::Test {
 protected:
  // The Enter is queued before the console starts, ready for the closing prompt. The result is the
  // console's exit code.
  int Run() {
    device.Type("\r");
    Console console(device, "/bin/omenday");
    return console.Run([&](Console& c) { RunOmenday(c, clock); });
  }

  // Belongs to the fixture rather than to Run, so the rows can still be read once the console is
  // gone.
  ScriptedDevice device;
  FakeClock clock;
};

const std::string kDashRule(38, '-');
const std::string kEqualsRule(63, '=');

TEST_F(OmendayDialogueTest, PrintsTheDayGuideBetweenBannerAndFooter) {
  // Year, month, day, then day of week counted from Sunday as 0: 3 picks Badada.
  clock.date = {2009, 8, 5, 3};
  EXPECT_EQ(Run(), 0);
  const FrameTexts& frame = OmendayFrameTexts();
  // A blank line shows as an empty row: the scripted device leaves out trailing spaces.
  EXPECT_THAT(
      device.Rows(),
      ElementsAre(frame.bannerLine1, "",
                  "Korvadel Creations                                      info@korvadel.test", "",
                  frame.bannerLine3, "", "Ada dinaya Badada, 2009/8/5", kDashRule, "", kEqualsRule,
                  "Maru Sitina Dishaava :      Niritha (South West)",
                  "Suba Dishaava        :      Uthura (North)",
                  "Raahu Kaalaya        :      12.00 - 1.30 (Valid to AM and PM)", kEqualsRule, "",
                  frame.footerRule, "Korvadel Creations", "info@korvadel.test", frame.rightsLine,
                  "", "", "", "Press [Enter] to Exit...."));
}

TEST_F(OmendayDialogueTest, WritesTwoDigitFieldsAsTheyAre) {
  clock.date = {2026, 12, 31, 4};
  Run();
  // Rows 0 to 5 are the banner and its blank lines, so row 6 is the date line.
  EXPECT_EQ(device.Rows()[6], "Ada dinaya Brahaspathinda, 2026/12/31");
}

TEST_F(OmendayDialogueTest, ADayOfWeekThatNoDayHasNamesNoneAndSelectsNoRow) {
  // 7 is the first value past the seven names. The name comes back empty, matches no row of the
  // table, and the three texts stay empty.
  clock.date = {2009, 8, 5, 7};
  EXPECT_EQ(Run(), 0);
  const std::vector<std::string> rows = device.Rows();
  // Eight rows, from the date line to the closing rule. The labels end at their colon because the
  // device leaves out the spaces after it.
  EXPECT_THAT(
      std::vector<std::string>(rows.begin() + 6, rows.begin() + 14),
      ElementsAre("Ada dinaya , 2009/8/5", kDashRule, "", kEqualsRule, "Maru Sitina Dishaava :",
                  "Suba Dishaava        :", "Raahu Kaalaya        :", kEqualsRule));
}

}  // namespace
}  // namespace korvadel

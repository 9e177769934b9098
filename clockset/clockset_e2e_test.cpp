// The built program through the stream device. No test sets this machine's clock: the real
// program only shows the clock, refuses an answer or, run as an unprivileged user, is refused by
// the system. Settings that the system would take go to the test build, whose clock is fake.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "clockset_test_facts.h"
#include "local_time_run.h"
#include "program_runner.h"
#include "system_clock_second.h"

namespace korvadel {
namespace {

using ::testing::MatchesRegex;

const std::string kTimeLabel = "Current Time :     ";
const std::string kDateLabel = "Current Date :     ";
const std::string kQuestion = "Do you want to Set Date/Time (Y/N) ? ";
const std::string kAsteriskRule(71, '*');
const std::string kExitPrompt = "Press [ENTER] to Exit ...";
// 2009/3/7 07:05:09: what the test build's fake clock shows, and where faketime stops the clock.
const std::string kSampleTimeLine = kTimeLabel + "07:05:09 h";
const std::string kSampleDateLine = kDateLabel + "2009/3/7";

std::vector<std::string> Screen(const std::vector<std::string>& dialogue) {
  return FramedRows(kClocksetFrame, dialogue, kExitPrompt);
}

// The dialogue's rows up to the answer to the question.
std::vector<std::string> ClockRows(const std::string& timeLine, const std::string& dateLine,
                                   const std::string& answer) {
  return {timeLine, dateLine, " ", std::string(75, ':'), " ", kQuestion + answer};
}

std::vector<std::string> RefusalScreen(const std::string& timeLine, const std::string& dateLine) {
  std::vector<std::string> dialogue = ClockRows(timeLine, dateLine, "n");
  dialogue.insert(dialogue.end(), {" ", "No suggetions.", " "});
  return Screen(dialogue);
}

// The set path with six answers, up to the rule after them.
std::vector<std::string> SetPathRows(const std::string& timeLine, const std::string& dateLine,
                                     const std::vector<std::string>& answers) {
  std::vector<std::string> rows = ClockRows(timeLine, dateLine, "y");
  rows.insert(rows.end(), {" ", " ", kAsteriskRule, " New Time  (Clock 24h)",
                           "          Hours   : " + answers[0], "          Minutes : " + answers[1],
                           "          Seconds : " + answers[2], " ", kAsteriskRule, " New Date",
                           "          Year    : " + answers[3], "          Month   : " + answers[4],
                           "          Date    : " + answers[5], kAsteriskRule});
  return rows;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The local moment that a time line and a date line show; -1 when they show none.
std::time_t ShownMoment(const std::string& timeLine, const std::string& dateLine) {
  std::tm shown{};
  int year = 0, month = 0;
  if (std::sscanf(timeLine.c_str(), "Current Time :     %d:%d:%d h", &shown.tm_hour, &shown.tm_min,
                  &shown.tm_sec) != 3 ||
      std::sscanf(dateLine.c_str(), "Current Date :     %d/%d/%d", &year, &month, &shown.tm_mday) !=
          3) {
    return -1;
  }
  shown.tm_year = year - 1900;
  shown.tm_mon = month - 1;
  shown.tm_isdst = -1;
  return std::mktime(&shown);
}

// Seconds from the monotonic clock to the system clock: setting the clock moves it, time does not.
double ClockOffset() {
  timespec real{}, monotonic{};
  clock_gettime(CLOCK_REALTIME, &real);
  clock_gettime(CLOCK_MONOTONIC, &monotonic);
  return static_cast<double>(real.tv_sec - monotonic.tv_sec) +
         static_cast<double>(real.tv_nsec - monotonic.tv_nsec) / 1e9;
}

TEST(ClocksetTest, ShowsTheSystemClockAndRefusesAnyAnswerButYOry) {
  const std::time_t before = SystemClockSecond();
  const ProgramResult result = RunProgram(CLOCKSET_PATH, "n\n\n");
  const std::time_t after = SystemClockSecond();
  const std::vector<std::string> rows = Rows(result.out);
  ASSERT_GE(rows.size(), 8u);
  const std::string& timeLine = rows[6];
  const std::string& dateLine = rows[7];
  EXPECT_THAT(timeLine, MatchesRegex(kTimeLabel + "[0-9]{2}:[0-9]{2}:[0-9]{2} h"));
  EXPECT_THAT(dateLine, MatchesRegex(kDateLabel + "[1-9][0-9]*/[1-9][0-9]?/[1-9][0-9]?"));
  const std::time_t shown = ShownMoment(timeLine, dateLine);
  EXPECT_LE(before, shown);
  EXPECT_LE(shown, after);
  EXPECT_EQ(rows, RefusalScreen(timeLine, dateLine));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitCode, 0);
}

TEST(ClocksetTest, ShowsTheTimeInTwoDigitFieldsAndTheDateWithoutLeadingZeros) {
  const ProgramResult result = RunAtLocalTime(CLOCKSET_PATH, "2009-03-07 07:05:09", "n\n\n");
  EXPECT_EQ(Rows(result.out), RefusalScreen(kSampleTimeLine, kSampleDateLine));
  EXPECT_EQ(result.exitCode, 0);
}

// What run_unprivileged exits with when it would not really run unprivileged.
constexpr int kNotUnprivileged = 125;

TEST(ClocksetTest, WithoutASystemBusTheKernelRefusesAnUnprivilegedUserAndTheClockStaysAsItWas) {
  // A build tree on a FUSE or private mount is out of the unprivileged user's reach.
  const int reach =
      RunProgram(RUN_UNPRIVILEGED_PATH, "", {"/usr/bin/test", "-x", CLOCKSET_PATH}).exitCode;
  if (reach == kNotUnprivileged) GTEST_SKIP() << "this machine cannot run as an unprivileged user";
  if (reach != 0) GTEST_SKIP() << CLOCKSET_PATH << " is out of the unprivileged user's reach";
  // No time-date service to ask: the program sets the kernel's clock itself. The new time and
  // date are the current ones, so that not even a fault could move the clock noticeably.
  setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket", 1);
  const double offsetBefore = ClockOffset();
  const std::time_t before = SystemClockSecond();
  std::tm now{};
  localtime_r(&before, &now);
  const std::vector<std::string> answers = {
      std::to_string(now.tm_hour),    std::to_string(now.tm_min),
      std::to_string(now.tm_sec),     std::to_string(now.tm_year + 1900),
      std::to_string(now.tm_mon + 1), std::to_string(now.tm_mday)};
  const ProgramResult result =
      RunProgram(RUN_UNPRIVILEGED_PATH, "y\n" + Lines(answers) + "\n", {CLOCKSET_PATH});
  const std::time_t after = SystemClockSecond();
  const double offsetAfter = ClockOffset();

  ASSERT_NE(result.exitCode, kNotUnprivileged) << "not unprivileged: the program was not started";
  const std::vector<std::string> rows = Rows(result.out);
  ASSERT_GE(rows.size(), 8u);
  const std::time_t shown = ShownMoment(rows[6], rows[7]);
  EXPECT_LE(before, shown);
  EXPECT_LE(shown, after);
  std::vector<std::string> dialogue = SetPathRows(rows[6], rows[7], answers);
  dialogue.insert(dialogue.end(),
                  {"Date and Time was not Set.", "You have no right to set the system clock.",
                   "Without the time-date service only root may set it.", " "});
  EXPECT_EQ(rows, Screen(dialogue));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NEAR(offsetAfter, offsetBefore, 0.25) << "the system clock moved";
}

TEST(ClocksetTest, OnTheFakeClockSetsDateAndTimeInOneCallAskingNobodyAndSaysSo) {
  const std::vector<std::string> answers = {"12", "30", "0", "2009", "8", "5"};
  const ProgramResult result = RunProgram(CLOCKSET_FAKE_CLOCK_PATH, "y\n" + Lines(answers) + "\n");
  std::vector<std::string> dialogue = SetPathRows(kSampleTimeLine, kSampleDateLine, answers);
  dialogue.insert(dialogue.end(), {"Date and Time was Set.", " "});
  EXPECT_EQ(Rows(result.out), Screen(dialogue));
  EXPECT_EQ(result.err, "SetClock 12 30 0 2009 8 5 none\n");
  EXPECT_EQ(result.exitCode, 0);
}

TEST(ClocksetTest, OnTheFakeClockAValueNotValidEndsWith1AfterTheExitPrompt) {
  const std::vector<std::string> answers = {"12", "30", "0", "2023", "2", "29"};
  for (const bool enter : {true, false}) {
    const ProgramResult result =
        RunProgram(CLOCKSET_FAKE_CLOCK_PATH, "y\n" + Lines(answers) + (enter ? "\n" : ""));
    std::vector<std::string> dialogue = SetPathRows(kSampleTimeLine, kSampleDateLine, answers);
    dialogue.insert(dialogue.end(),
                    {"Date and Time was not Set.", "Date must be 1 to 28, not 29.", " "});
    EXPECT_EQ(Rows(result.out), Screen(dialogue));
    EXPECT_EQ(result.err, "") << "nothing was set";
    EXPECT_EQ(result.exitCode, enter ? 1 : 255);
  }
}

TEST(ClocksetTest, OnTheFakeClockABadNumberEndsWith106AndSetsNothing) {
  const ProgramResult result =
      RunProgram(CLOCKSET_FAKE_CLOCK_PATH, "y\n12\n30\n0\n2009\n8\n5x\n\n");
  EXPECT_EQ(Rows(result.out).back(), "          Date    : 5x");
  EXPECT_EQ(result.err, "Runtime error 106 at 67C1:0050.\n");
  EXPECT_EQ(result.exitCode, 106);
}

}  // namespace
}  // namespace korvadel

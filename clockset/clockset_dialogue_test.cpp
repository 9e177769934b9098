/*
 * Runs the dialogue on typed lines, with a scripted device for the console and a fake clock for
 * the system, and checks the rows shown, the setting calls recorded and the exit code. All input
 * is queued before the dialogue starts, so a list of lines has to cover each prompt its path
 * reaches. Tests with a loop reuse one fixture, and so put in a new device for each case and clear
 * the recorded calls where they count them per case.
 */
#include "clockset_dialogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_clock.h"
#include "scripted_device.h"

namespace korvadel {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

// The trailing space matters: the typed answer follows on the same row, so tests append it to this
// text.
const std::string kQuestion = "Do you want to Set Date/Time (Y/N) ? ";
const std::string kColonRule(75, ':');
const std::string kAsteriskRule(71, '*');
const std::string kSet = "Date and Time was Set.";
const std::string kNotSet = "Date and Time was not Set.";

// RowsFrom compares whole rows with this, so a rule of another length or character does not end
// its range.
const std::string kFooterRule(74, '_');

// GoogleTest makes a new fixture for each test, so state carries over only between the cases of a
// loop inside one test.
class ClocksetDialogueTest : public ::testing::Test {
 protected:
  // Types each line of `lines` with its Enter, then runs the dialogue to its end.
  int Run(const std::vector<std::string>& lines) {
    // The last line is normally an empty one, which answers the exit prompt.
    for (const std::string& line : lines) device.Type(line + "\r");
    Console console(device, "/bin/clockset");
    return console.Run([&](Console& c) { RunClockset(c, clock, authorisation); });
  }

  // The rows from the one that starts with `first` up to the footer's rule, without it.
  std::vector<std::string> RowsFrom(const std::string& first) const {
    // A named copy, because both iterators point into it until the result has been built from
    // them.
    const std::vector<std::string> rows = device.Rows();
    // Searching backwards from position 0 can only match at the start of a row, so this is a
    // prefix test.
    auto begin = rows.begin();
    while (begin != rows.end() && begin->rfind(first, 0) != 0) ++begin;
    // When no row starts with `first`, both iterators are at the end and the result is empty,
    // which OnlyYAndySetTheClock relies on. Without a footer rule the range runs to the last row.
    auto end = begin;
    while (end != rows.end() && *end != kFooterRule) ++end;
    return {begin, end};
  }

  // Runs the set path with six answers; the row after the last rule, and the one after it.
  std::vector<std::string> SetRows(int* exitCode, const std::vector<std::string>& answers) {
    std::vector<std::string> lines = {"y"};
    lines.insert(lines.end(), answers.begin(), answers.end());
    lines.push_back("");
    *exitCode = Run(lines);
    const std::vector<std::string> rows = RowsFrom("          Date    : ");
    // Skips the answered date prompt and the asterisk rule below it. Those two rows must be there,
    // so use this only for answers that can all be read as numbers.
    return {rows.begin() + 2, rows.end()};
  }

  ScriptedDevice device;
  // Keeps each setting call as one line of text in `calls`, and answers it with `report`.
  FakeClock clock;
  // As made, it names no agent, which a recorded call shows as "none" at its end.
  ClockAuthorisation authorisation;
};

// A refusal is a normal end, so the exit code is 0.
TEST_F(ClocksetDialogueTest, ShowsTheClockThenRefusesAnyAnswerButYOry) {
  EXPECT_EQ(Run({"n", ""}), 0);
  // A blank line shows as an empty row: the scripted device leaves out trailing spaces.
  EXPECT_THAT(RowsFrom("Current Time"),
              ElementsAre("Current Time :     07:05:09 h", "Current Date :     2009/3/7", "",
                          kColonRule, "", kQuestion + "n", "", "No suggetions.", ""));
  EXPECT_THAT(clock.calls, IsEmpty());
}

TEST_F(ClocksetDialogueTest, TimeFieldsHaveTwoDigitsAndTheDateNoLeadingZeros) {
  struct Case {
    ClockTime time;
    ClockDate date;
    std::string timeLine, dateLine;
  };
  // Two digits are a minimum and not a limit: 7 becomes "07", while 100 and 65535 stay whole. The
  // date's 0 stays a single "0". The last number of each time and date has no part in the expected
  // text.
  const Case cases[] = {
      {{23, 0, 0, 99}, {2026, 12, 31, 4}, "23:00:00 h", "2026/12/31"},
      {{0, 10, 59, 0}, {1980, 1, 1, 2}, "00:10:59 h", "1980/1/1"},
      {{100, 65535, 7, 0}, {65535, 0, 255, 0}, "100:65535:07 h", "65535/0/255"},
  };
  for (const Case& c : cases) {
    // Without a new device, RowsFrom would find the first case's rows again.
    device = ScriptedDevice();
    clock.time = c.time;
    clock.date = c.date;
    Run({"N", ""});
    const std::vector<std::string> rows = RowsFrom("Current Time");
    // Stops the test before the two rows are indexed.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "Current Time :     " + c.timeLine);
    EXPECT_EQ(rows[1], "Current Date :     " + c.dateLine);
  }
}

TEST_F(ClocksetDialogueTest, OnlyYAndySetTheClock) {
  // The whole answer has to match, so a space before or after the letter, or a full "Yes", is a
  // refusal. The six numbers are queued for refused answers too, so that one wrongly accepted
  // would show up as a call.
  for (const std::string answer : {"Y", "y", "Y ", " y", "Yes", "yes", "N", "n", ""}) {
    device = ScriptedDevice();
    clock.calls.clear();
    Run({answer, "12", "30", "0", "2009", "8", "5", ""});
    const bool sets = answer == "Y" || answer == "y";
    EXPECT_EQ(clock.calls.size(), sets ? 1u : 0u) << '"' << answer << '"';
    EXPECT_EQ(RowsFrom("No suggetions.").empty(), sets) << '"' << answer << '"';
  }
}

TEST_F(ClocksetDialogueTest, SetPathSetsTheTypedWordsInOneCall) {
  // 268 is hour 12 to the system, 65536 is 0, $3B is 59, 259 is month 3 and -255 is day 1.
  EXPECT_EQ(Run({"y", "268 30", "65536", "$3B", "2009", "259", "-255", ""}), 0);
  // The clock gets the 16-bit words and not the bytes they are checked as: -255 arrives as 65536 -
  // 255 = 65281, whose low byte is 1. Of "268 30" only the number before the space counts, and the
  // 30 does not spill into the minutes.
  EXPECT_THAT(clock.calls, ElementsAre("SetClock 268 0 59 2009 259 65281 none"));
  EXPECT_THAT(RowsFrom(kQuestion),
              ElementsAre(kQuestion + "y", "", "", kAsteriskRule, " New Time  (Clock 24h)",
                          "          Hours   : 268 30", "          Minutes : 65536",
                          "          Seconds : $3B", "", kAsteriskRule, " New Date",
                          "          Year    : 2009", "          Month   : 259",
                          "          Date    : -255", kAsteriskRule, kSet, ""));
}

TEST_F(ClocksetDialogueTest, SetsNothingUnlessAllSixMakeARealTimeAndDate) {
  struct Case {
    // In the order of the prompts: hours, minutes, seconds, year, month, date.
    std::vector<std::string> answers;
    std::string whyNot;  // empty when the clock is set
  };
  // Each refused case has one bad field, so the order of the checks is not tested. All fields but
  // the year are checked by their low byte: 316 - 256 = 60 is no hour, and the row adds the byte
  // because it differs from the typed word. For 255 they are equal, so nothing is added. The year
  // is checked whole, so -1 is just 65535. Month 260 is 4, which limits the date to 30, and 287 is
  // 31.
  const std::vector<Case> cases = {
      {{"24", "0", "0", "2009", "8", "5"}, "Hours must be 0 to 23, not 24."},
      {{"23", "60", "0", "2009", "8", "5"}, "Minutes must be 0 to 59, not 60."},
      {{"23", "59", "60", "2009", "8", "5"}, "Seconds must be 0 to 59, not 60."},
      {{"23", "59", "59", "2009", "12", "31"}, ""},
      {{"-1", "0", "0", "2009", "8", "5"},
       "Hours must be 0 to 23, not 65535 (reached the system as 255)."},
      {{"316", "0", "0", "2009", "8", "5"},
       "Hours must be 0 to 23, not 316 (reached the system as 60)."},
      {{"255", "0", "0", "2009", "8", "5"}, "Hours must be 0 to 23, not 255."},
      {{"268", "0", "0", "2009", "8", "5"}, ""},
      {{"0", "0", "0", "-1", "8", "5"}, "Year must be 1980 to 2099, not 65535."},
      {{"0", "0", "0", "1979", "12", "31"}, "Year must be 1980 to 2099, not 1979."},
      {{"0", "0", "0", "1980", "1", "1"}, ""},
      {{"0", "0", "0", "2099", "12", "31"}, ""},
      {{"0", "0", "0", "2100", "1", "1"}, "Year must be 1980 to 2099, not 2100."},
      {{"0", "0", "0", "2009", "13", "1"}, "Month must be 1 to 12, not 13."},
      {{"0", "0", "0", "2009", "0", "1"}, "Month must be 1 to 12, not 0."},
      {{"0", "0", "0", "2009", "1", "0"}, "Date must be 1 to 31, not 0."},
      {{"0", "0", "0", "2009", "4", "31"}, "Date must be 1 to 30, not 31."},
      {{"0", "0", "0", "2009", "260", "287"},
       "Date must be 1 to 30, not 287 (reached the system as 31)."},
      {{"0", "0", "0", "2024", "2", "29"}, ""},
      {{"0", "0", "0", "2023", "2", "29"}, "Date must be 1 to 28, not 29."},
      {{"0", "0", "0", "2000", "2", "29"}, ""},
  };
  for (const Case& c : cases) {
    device = ScriptedDevice();
    clock.calls.clear();
    // No case expects -1, so a code that was never filled in fails the check.
    int exitCode = -1;
    const std::vector<std::string> rows = SetRows(&exitCode, c.answers);
    const std::string input = testing::PrintToString(c.answers);
    if (c.whyNot.empty()) {
      EXPECT_THAT(rows, ElementsAre(kSet, "")) << input;
      EXPECT_EQ(clock.calls.size(), 1u) << input;
      EXPECT_EQ(exitCode, 0) << input;
    } else {
      // One reason, then the blank row before the footer. The check comes before the call, so the
      // clock must not have been asked at all.
      EXPECT_THAT(rows, ElementsAre(kNotSet, c.whyNot, "")) << input;
      EXPECT_THAT(clock.calls, IsEmpty()) << input;
      EXPECT_EQ(exitCode, 1) << input;
    }
  }
}

// The typed setting is valid in every case here, so the rows depend on the fake clock's report
// and, for kNotAllowed, on the agent.
TEST_F(ClocksetDialogueTest, SaysWhatTheSystemMadeOfTheSetting) {
  using Agent = ClockAuthorisation::Agent;
  const std::string kNoRight = "You have no right to set the system clock.";
  const std::string kWhoMay =
      "Only an administrator may, or a user who gives an administrator's password.";
  const std::string kNoAnswer = "The time-date service did not answer in time.";
  const std::string kLost = "The time-date service or the system bus went away before it answered.";
  const std::string kNotAsked =
      "It had not been asked to set the clock yet: the clock is as it was.";
  struct Case {
    // For a late or lost service the third value picks the last row: true gives "may or may not",
    // and leaving it out gives kNotAsked.
    ClockSetReport report;
    Agent agent;
    std::vector<std::string> rows;  // from "Date and Time was (not) Set."
  };
  // In the reason with control characters, each of them becomes one space. The million-character
  // reason fills rows of 80: the 34 characters of the introduction and 46 of the reason, then 80,
  // 80, and 14 with the mark, 255 in all.
  const std::vector<Case> cases = {
      {{ClockSetResult::kSet}, Agent::kNone, {kSet}},
      {{ClockSetResult::kSetUntilRestart, "/dev/rtc0 is not a character device."},
       Agent::kNone,
       {kSet, "The hardware clock keeps the old time: the change lasts only until a restart.",
        "/dev/rtc0 is not a character device."}},
      {{ClockSetResult::kNoRight},
       Agent::kNone,
       {kNotSet, kNoRight, "Without the time-date service only root may set it."}},
      {{ClockSetResult::kNotAllowed},
       Agent::kNone,
       {kNotSet, kNoRight, kWhoMay,
        "This run could not ask for a password; the window (--window) can."}},
      {{ClockSetResult::kNotAllowed},
       Agent::kDesktop,
       {kNotSet, kNoRight, kWhoMay,
        "The password was not given, was wrong, or could not be asked for."}},
      {{ClockSetResult::kAutomaticSync},
       Agent::kDesktop,
       {kNotSet, "Automatic time synchronisation is on and would put the clock back.",
        "To set the clock by hand, turn it off first: timedatectl set-ntp false"}},
      {{ClockSetResult::kNoSuchLocalTime},
       Agent::kNone,
       {kNotSet, "There is no 02:30:00 on 2024/3/10 here: the clocks go forward over it."}},
      {{ClockSetResult::kInvalidValue},
       Agent::kNone,
       {kNotSet, "The system did not take the new date and time."}},
      // A service lost or late may have set the clock, unless it was never asked to.
      {{ClockSetResult::kNoAnswer, {}, true},
       Agent::kNone,
       {kNotSet, kNoAnswer,
        "The clock may or may not have been set: the service may still set it."}},
      {{ClockSetResult::kNoAnswer}, Agent::kDesktop, {kNotSet, kNoAnswer, kNotAsked}},
      {{ClockSetResult::kServiceLost, {}, true},
       Agent::kNone,
       {kNotSet, kLost, "The clock may or may not have been set: the service had been asked to."}},
      {{ClockSetResult::kServiceLost}, Agent::kNone, {kNotSet, kLost, kNotAsked}},
      {{ClockSetResult::kFailed, "Connection timed out"},
       Agent::kNone,
       {kNotSet, "The system did not set the clock: Connection timed out"}},
      // The system's words can act on no terminal, and are never missing.
      {{ClockSetResult::kFailed, "\x1b]2;owned\a\x1b[2J"},
       Agent::kNone,
       {kNotSet, "The system did not set the clock:  ]2;owned  [2J"}},
      {{ClockSetResult::kFailed, ""},
       Agent::kNone,
       {kNotSet, "The system did not set the clock: no reason given"}},
      // A reason of any length is cut, with a mark, to a row of the programs' own length
      // (255 characters: four screen rows).
      {{ClockSetResult::kFailed, std::string(1'000'000, 'E')},
       Agent::kNone,
       {kNotSet, "The system did not set the clock: " + std::string(46, 'E'), std::string(80, 'E'),
        std::string(80, 'E'), std::string(14, 'E') + "\x85"}},
  };
  for (const Case& c : cases) {
    device = ScriptedDevice();
    clock.calls.clear();
    clock.report = c.report;
    authorisation.agent = c.agent;
    int exitCode = -1;
    // 258 is hour 2 to the system: the row names what the system got.
    std::vector<std::string> expected = c.rows;
    // The blank row before the footer, which the table leaves out.
    expected.push_back("");
    // The kNoSuchLocalTime row quotes this time and date, so change them together.
    EXPECT_EQ(SetRows(&exitCode, {"258", "30", "0", "2024", "3", "10"}), expected);
    EXPECT_EQ(clock.calls.size(), 1u);
    // A setting that lasts only until a restart still counts as set and ends with 0.
    EXPECT_EQ(exitCode, c.rows.front() == kSet ? 0 : 1);
  }
}

TEST_F(ClocksetDialogueTest, ANumberThatCannotBeReadEndsWith106BeforeAnythingIsSet) {
  const std::vector<std::string> good = {"12", "30", "0", "2009", "8", "5"};
  // Each prompt names its own statement.
  const std::vector<std::string> offsets = {"0046", "0047", "0048", "004E", "004F", "0050"};
  for (std::size_t bad = 0; bad < good.size(); ++bad) {
    device = ScriptedDevice();
    std::vector<std::string> lines = {"y"};
    // No empty line is needed at the end, because the run stops at the bad number, before the exit
    // prompt.
    for (std::size_t i = 0; i < good.size(); ++i) lines.push_back(i == bad ? "12x" : good[i]);
    EXPECT_EQ(Run(lines), 106) << bad;
    EXPECT_THAT(device.messages, ElementsAre("Runtime error 106 at 67C1:" + offsets[bad] + "."));
    // The bad answer is on the last row: no later prompt or footer follows, and the error text
    // goes to `messages` instead.
    EXPECT_THAT(device.Rows().back(), EndsWith(" : 12x")) << bad;
  }
  // The calls are not cleared in the loop, so this covers all six runs.
  EXPECT_THAT(clock.calls, IsEmpty());
}

}  // namespace
}  // namespace korvadel

// The built program through the stream device, with the clock it reads stopped by faketime.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <semaphore.h>

#include <fstream>
#include <string>
#include <vector>

#include "local_time_run.h"
#include "omenday_test_facts.h"

namespace korvadel {
namespace {

using ::testing::HasSubstr;

// Written out here instead of taken from the program, so a change to the rule's length in the
// dialogue shows up as a failure.
const std::string kEqualsRule(63, '=');

// The leading newline anchors the match at the start of a row, so the date line can't match in the
// middle of one. A blank line reaches the stream as a row holding one space, hence the "\n \n"
// pieces.
std::string GuideRows(const std::string& dateLine, const std::string& maru, const std::string& suba,
                      const std::string& raahu) {
  return "\n" + dateLine + "\n" + std::string(38, '-') + "\n \n" + kEqualsRule +
         "\nMaru Sitina Dishaava :      " + maru + "\nSuba Dishaava        :      " + suba +
         "\nRaahu Kaalaya        :      " + raahu + "\n" + kEqualsRule + "\n \n";
}

// The one newline is the Enter that the exit prompt waits for; the dialogue reads nothing else.
ProgramResult OmendayOn(const std::string& localTime) {
  return RunAtLocalTime(OMENDAY_PATH, localTime, "\n");
}

TEST(OmendayTest, PrintsTodaysGuideOnTheWholeScreen) {
  // Two seconds before midnight: the date must stay the 5th however long the run takes, which
  // holds only because the clock stands still.
  const ProgramResult result = OmendayOn("2009-08-05 23:59:58");
  // The full list of rows is compared, so an extra, missing or reordered row fails here. The test
  // of each weekday below looks only for the guide's own rows.
  const std::vector<std::string> rows = FramedRows(
      kOmendayFrame,
      {"Ada dinaya Badada, 2009/8/5", std::string(38, '-'), " ", kEqualsRule,
       "Maru Sitina Dishaava :      Niritha (South West)",
       "Suba Dishaava        :      Uthura (North)",
       "Raahu Kaalaya        :      12.00 - 1.30 (Valid to AM and PM)", kEqualsRule, " "},
      "Press [Enter] to Exit....");
  EXPECT_EQ(Rows(result.out), rows);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitCode, 0);
}

TEST(OmendayTest, EachWeekdayHasItsNameAndItsRow) {
  struct Case {
    std::string localTime, dateLine, maru, suba, raahu;
  };
  // 2 to 8 August 2009 run from Sunday to Saturday, so these cases reach each row of the day table
  // once, with the first and last second of a day at the two ends. The 2026 case adds a month and
  // day of two digits. Tuesday's "Nagenahira" and Friday's "Negenahira" differ on purpose and must
  // not be made alike.
  const Case cases[] = {
      {"2009-08-02 00:00:00", "Ada dinaya Irida, 2009/8/2", "Uthura (North)", "Dakuna (South)",
       "4.30 - 6.00 (Valid to AM and PM)"},
      {"2009-08-03 12:00:00", "Ada dinaya Sanduda, 2009/8/3", "Vayamba (North East)",
       "Uthura (North)", "7.30 - 9.00 (Valid to AM and PM)"},
      {"2009-08-04 12:00:00", "Ada dinaya Angaharuvada, 2009/8/4", "Basnahira (West)",
       "Nagenahira (East)", "3.00 - 4.30 (Valid to AM and PM)"},
      {"2009-08-05 12:00:00", "Ada dinaya Badada, 2009/8/5", "Niritha (South West)",
       "Uthura (North)", "12.00 - 1.30 (Valid to AM and PM)"},
      {"2009-08-06 12:00:00", "Ada dinaya Brahaspathinda, 2009/8/6", "Dakuna (South)",
       "Uthura (North)", "1.30 - 3.00 (Valid to AM and PM)"},
      {"2009-08-07 12:00:00", "Ada dinaya Sikurada, 2009/8/7", "Ginikona (South East)",
       "Negenahira (East)", "10.30 - 12.00 (Valid to AM and PM)"},
      {"2009-08-08 23:59:59", "Ada dinaya Senasurada, 2009/8/8", "Nagenahira (East)",
       "Dakuna (South)", "9.00 - 10.30 (Valid to AM and PM)"},
      {"2026-12-31 12:00:00", "Ada dinaya Brahaspathinda, 2026/12/31", "Dakuna (South)",
       "Uthura (North)", "1.30 - 3.00 (Valid to AM and PM)"},
  };
  for (const Case& c : cases) {
    const ProgramResult result = OmendayOn(c.localTime);
    EXPECT_THAT(result.out, HasSubstr(GuideRows(c.dateLine, c.maru, c.suba, c.raahu)))
        << c.localTime;
    EXPECT_EQ(result.exitCode, 0) << c.localTime;
  }
}

// faketime's wrapper names its semaphore after its pid, and a wrapper killed before its cleanup
// leaves the name to whichever process gets that pid next: the next few pids here.
TEST(OmendayTest, RunsWhereAKilledClockWrapperLeftItsName) {
  // The kernel keeps the last pid it handed out in this file. Where it can't be read the next pids
  // can't be foretold, so the test is skipped.
  int lastPid = 0;
  if (!(std::ifstream("/proc/sys/kernel/ns_last_pid") >> lastPid)) GTEST_SKIP() << "no last pid";
  std::vector<std::string> planted;
  // With a last pid of 4000 the names for 4001 to 4008 are planted, which leaves room for other
  // processes started in the meantime.
  for (int pid = lastPid + 1; pid <= lastPid + 8; ++pid) {
    const std::string name = "/faketime_sem_" + std::to_string(pid);
    // O_EXCL makes the call fail on a name that already exists, so the list holds only names made
    // here and the cleanup removes no one else's.
    sem_t* semaphore = sem_open(name.c_str(), O_CREAT | O_EXCL, 0600, 1);
    if (semaphore == SEM_FAILED) continue;
    // Closing gives up only this process's handle; the name stays until it is unlinked, which is
    // the leftover the run has to meet.
    sem_close(semaphore);
    planted.push_back(name);
  }
  const ProgramResult result = OmendayOn("2009-08-05 12:00:00");
  for (const std::string& name : planted) sem_unlink(name.c_str());
  EXPECT_THAT(result.out, HasSubstr("\nAda dinaya Badada, 2009/8/5\n")) << result.err;
  EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
}  // namespace korvadel

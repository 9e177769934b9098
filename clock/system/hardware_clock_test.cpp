/*
 * Checks how the zone is read from text and from files, how a moment becomes the hardware clock's
 * fields, and which kinds of file CheckedFile accepts. WriteHardwareClock is not called, so the
 * tests leave the machine's clock alone. The file tests share a fixture that makes a new folder
 * before each test and removes it afterwards.
 */
#include "hardware_clock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "checked_file.h"

namespace korvadel {
namespace {

TEST(HardwareClockTest, KeepsUtcUnlessTheThirdLineOfAdjtimeSaysLocal) {
  struct Case {
    const char* adjtime;
    HardwareClockZone zone;
  };
  // LOCAL counts with or without a newline after it, but not on the first or second line, nor in
  // lower case.
  const Case cases[] = {
      {"0.0 0 0.0\n0\nLOCAL\n", HardwareClockZone::kLocal},
      {"0.0 0 0.0\n0\nLOCAL", HardwareClockZone::kLocal},
      {"0.0 0 0.0\n0\nUTC\n", HardwareClockZone::kUtc},
      {"LOCAL\n0\nUTC\n", HardwareClockZone::kUtc},
      {"0.0 0 0.0\nLOCAL\n", HardwareClockZone::kUtc},
      {"0.0 0 0.0\n0\nlocal\n", HardwareClockZone::kUtc},
      {"", HardwareClockZone::kUtc},
  };
  for (const Case& c : cases) EXPECT_EQ(HardwareClockZoneIn(c.adjtime), c.zone) << c.adjtime;
}

// A folder of the test's own, with a regular file, a FIFO and a folder in it.
class ClockFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array, not a
    // pointer to a literal.
    char name[] = "/tmp/clock_files_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
    std::ofstream(Path("adjtime")) << "0.0 0 0.0\n0\nLOCAL\n";
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(Path("folder").c_str(), 0700), 0);
  }
  void TearDown() override {
    // rmdir removes only empty folders, so the entries go first; one added in SetUp must be
    // removed here too.
    for (const char* name : {"adjtime", "fifo"}) unlink(Path(name).c_str());
    rmdir(Path("folder").c_str());
    rmdir(folder.c_str());
  }
  std::string Path(const char* name) const { return folder + "/" + name; }

  std::string folder;
};

TEST_F(ClockFilesTest, OpensOnlyTheKindOfFileExpectedAndNeverBlocks) {
  struct Case {
    std::string path;
    FileKind kind;
    std::string failure;  // empty when opened
  };
  // A FIFO that nobody writes to holds up a blocking open for reading, so a blocking open would
  // hang this test. /dev/null is a character device, so the accepted case needs no hardware clock.
  const Case cases[] = {
      {Path("adjtime"), FileKind::kRegular, ""},
      {Path("fifo"), FileKind::kRegular, Path("fifo") + " is not a regular file."},
      {Path("folder"), FileKind::kRegular, Path("folder") + " is not a regular file."},
      {"/dev/null", FileKind::kRegular, "/dev/null is not a regular file."},
      {"/dev/null", FileKind::kCharacterDevice, ""},
      {Path("adjtime"), FileKind::kCharacterDevice,
       Path("adjtime") + " is not a character device."},
      {Path("fifo"), FileKind::kCharacterDevice, Path("fifo") + " is not a character device."},
      {Path("none"), FileKind::kCharacterDevice,
       "Cannot open " + Path("none") + ": No such file or directory."},
  };
  for (const Case& c : cases) {
    const CheckedFile file(c.path.c_str(), c.kind);
    EXPECT_EQ(file.Failure(), c.failure) << c.path;
    EXPECT_EQ(file.Descriptor() >= 0, c.failure.empty()) << c.path;
  }
}

TEST_F(ClockFilesTest, TheZoneIsUtcWithoutAnAdjtimeAndUnknownWhereItIsNoRegularFile) {
  std::string failure;
  EXPECT_EQ(HardwareClockZoneInFile(Path("adjtime").c_str(), failure), HardwareClockZone::kLocal);
  // A missing file returns before `failure` is assigned, so the empty string checked next is what
  // the first call left.
  EXPECT_EQ(HardwareClockZoneInFile(Path("none").c_str(), failure), HardwareClockZone::kUtc);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(HardwareClockZoneInFile(Path("fifo").c_str(), failure), std::nullopt);
  EXPECT_EQ(failure, Path("fifo") + " is not a regular file.");
}

TEST(HardwareClockTest, ShowsTheMomentInItsZone) {
  // Every test of this binary sets its time zone: British summer time, an hour ahead of UTC.
  setenv("TZ", "Europe/London", 1);
  // localtime_r need not look at TZ again by itself; tzset makes the new value count.
  tzset();
  struct Case {
    HardwareClockZone zone;
    int year, month, day, hour;  // month 1 to 12
  };
  // 2024-07-01 23:30:15 UTC is already 2 July in London.
  const Case cases[] = {{HardwareClockZone::kUtc, 2024, 7, 1, 23},
                        {HardwareClockZone::kLocal, 2024, 7, 2, 0}};
  for (const Case& c : cases) {
    const rtc_time time = HardwareClockTime(1719876615, c.zone);
    EXPECT_EQ(time.tm_year + 1900, c.year);
    EXPECT_EQ(time.tm_mon + 1, c.month);
    EXPECT_EQ(time.tm_mday, c.day);
    EXPECT_EQ(time.tm_hour, c.hour);
    EXPECT_EQ(time.tm_min, 30);
    EXPECT_EQ(time.tm_sec, 15);
    // London is on summer time at this moment, so the flag from localtime_r is set in the local
    // case; 0 shows that it is not carried over.
    EXPECT_EQ(time.tm_isdst, 0);
  }
}

}  // namespace
}  // namespace korvadel

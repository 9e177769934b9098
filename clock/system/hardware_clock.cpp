/*
 * Sets the hardware clock to a moment, in UTC or local time as /etc/adjtime says.
 * WriteHardwareClock settles the zone first, then opens the device, turns the moment into calendar
 * fields and passes them to the kernel. If either of the first two steps fails, its sentence is
 * returned and the device is left unwritten.
 */
#include "hardware_clock.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "checked_file.h"

namespace korvadel {

namespace {
constexpr char kAdjtimePath[] = "/etc/adjtime";
constexpr char kHardwareClockPath[] = "/dev/rtc0";

constexpr std::size_t kAdjtimeSize = 4096;  // three short lines; what lies beyond is not read

// Plain system calls: iostreams would cost every run of the program their start-up.
std::string FileStart(int file) {
  std::string text(kAdjtimeSize, '\0');
  const ssize_t got = read(file, text.data(), text.size());
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}
}  // namespace

std::optional<HardwareClockZone> HardwareClockZoneInFile(const char* path, std::string& failure) {
  const CheckedFile adjtime(path, FileKind::kRegular);
  // This must be asked before the failure: a file that is not there has a failure sentence too,
  // and would end as nullopt instead of UTC.
  if (adjtime.Missing()) return HardwareClockZone::kUtc;
  failure = adjtime.Failure();
  if (!failure.empty()) return std::nullopt;
  return HardwareClockZoneIn(FileStart(adjtime.Descriptor()));
}

HardwareClockZone HardwareClockZoneIn(std::string_view adjtime) {
  // Drops two lines, so "0.0 0 0.0\n0\nLOCAL" leaves "LOCAL"; with fewer than two newlines there
  // is no third line.
  for (int line = 1; line < 3; ++line) {
    const std::size_t end = adjtime.find('\n');
    if (end == std::string_view::npos) return HardwareClockZone::kUtc;
    adjtime.remove_prefix(end + 1);
  }
  // Without a closing newline find gives npos and substr takes the rest, so LOCAL at the very end
  // still counts.
  const std::string_view third = adjtime.substr(0, adjtime.find('\n'));
  return third == "LOCAL" ? HardwareClockZone::kLocal : HardwareClockZone::kUtc;
}

rtc_time HardwareClockTime(std::time_t moment, HardwareClockZone zone) {
  std::tm fields{};
  if (zone == HardwareClockZone::kLocal) {
    localtime_r(&moment, &fields);
  } else {
    gmtime_r(&moment, &fields);
  }
  rtc_time time{};
  time.tm_sec = fields.tm_sec;
  time.tm_min = fields.tm_min;
  time.tm_hour = fields.tm_hour;
  time.tm_mday = fields.tm_mday;
  time.tm_mon = fields.tm_mon;
  time.tm_year = fields.tm_year;
  time.tm_wday = fields.tm_wday;
  time.tm_yday = fields.tm_yday;
  time.tm_isdst = 0;  // the hardware clock keeps no summer time of its own
  return time;
}

std::string WriteHardwareClock(std::time_t moment) {
  std::string failure;
  const std::optional<HardwareClockZone> zone = HardwareClockZoneInFile(kAdjtimePath, failure);
  if (!zone) return failure;
  const CheckedFile clock(kHardwareClockPath, FileKind::kCharacterDevice);
  if (!clock.Failure().empty()) return clock.Failure();
  const rtc_time time = HardwareClockTime(moment, *zone);
  if (ioctl(clock.Descriptor(), RTC_SET_TIME, &time) == 0) return {};
  return std::string("Cannot set ") + kHardwareClockPath + ": " + std::strerror(errno) + ".";
}

}  // namespace korvadel

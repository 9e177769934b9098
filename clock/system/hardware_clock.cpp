#include "hardware_clock.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

namespace korvadel {

namespace {
constexpr char kAdjtimePath[] = "/etc/adjtime";
constexpr char kHardwareClockPath[] = "/dev/rtc0";

constexpr std::size_t kAdjtimeSize = 4096;  // three short lines; what lies beyond is not read

// Plain system calls: iostreams would cost every run of the program their start-up.
std::string FileStart(const char* path) {
  std::string text(kAdjtimeSize, '\0');
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  const ssize_t got = file < 0 ? 0 : read(file, text.data(), text.size());
  if (file >= 0) close(file);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}
}  // namespace

HardwareClockZone HardwareClockZoneIn(std::string_view adjtime) {
  for (int line = 1; line < 3; ++line) {
    const std::size_t end = adjtime.find('\n');
    if (end == std::string_view::npos) return HardwareClockZone::kUtc;
    adjtime.remove_prefix(end + 1);
  }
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

bool WriteHardwareClock(std::time_t moment) {
  const rtc_time time = HardwareClockTime(moment, HardwareClockZoneIn(FileStart(kAdjtimePath)));
  const int clock = open(kHardwareClockPath, O_RDONLY | O_CLOEXEC);
  if (clock < 0) return false;
  const bool written = ioctl(clock, RTC_SET_TIME, &time) == 0;
  close(clock);
  return written;
}

}  // namespace korvadel

#pragma once

#include <linux/rtc.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace korvadel {

// Whether the hardware clock keeps UTC or local time, as the third line of /etc/adjtime says.
enum class HardwareClockZone { kUtc, kLocal };

// UTC unless the third line is LOCAL; a missing or short file means UTC, as hwclock reads it.
HardwareClockZone HardwareClockZoneIn(std::string_view adjtime);

// What the hardware clock must show at `moment`; local time is the machine's time zone.
rtc_time HardwareClockTime(std::time_t moment, HardwareClockZone zone);

// The zone that the adjtime file at `path` names: UTC where there is no such file; nothing when
// it cannot be read or is no regular file, with why in `failure`.
std::optional<HardwareClockZone> HardwareClockZoneInFile(const char* path, std::string& failure);

// Writes `moment` to /dev/rtc0 (a character device, or nothing is written) in the zone
// /etc/adjtime names. Gives why it was not written, as a sentence; empty when it was.
std::string WriteHardwareClock(std::time_t moment);

}  // namespace korvadel

#pragma once

#include <linux/rtc.h>

#include <ctime>
#include <string_view>

namespace korvadel {

// Whether the hardware clock keeps UTC or local time, as the third line of /etc/adjtime says.
enum class HardwareClockZone { kUtc, kLocal };

// UTC unless the third line is LOCAL; a missing or short file means UTC, as hwclock reads it.
HardwareClockZone HardwareClockZoneIn(std::string_view adjtime);

// What the hardware clock must show at `moment`; local time is the machine's time zone.
rtc_time HardwareClockTime(std::time_t moment, HardwareClockZone zone);

// Writes `moment` to /dev/rtc0 in the zone /etc/adjtime names; false when there is no hardware
// clock or it cannot be written.
bool WriteHardwareClock(std::time_t moment);

}  // namespace korvadel

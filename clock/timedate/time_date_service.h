#pragma once

#include <ctime>
#include <optional>

#include "clock_service.h"

namespace korvadel {

// Sets the clock to `moment` through systemd's time-date service on the system bus (the one
// DBUS_SYSTEM_BUS_ADDRESS names, if set): the system's policy decides who may, and the service
// writes the hardware clock too. Nothing when there is no such service to ask (no libsystemd, no
// system bus, the service not on it when first asked), so that the caller sets the clock itself;
// a service that is lost or does not answer in time gets a report, as what it did is not known.
std::optional<ClockSetReport> SetThroughTimeDateService(std::time_t moment,
                                                        const ClockAuthorisation& authorisation);

}  // namespace korvadel

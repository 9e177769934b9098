/*
 * Answers every request for a window with a reason and no device.
 */
#include "device_openers.h"

namespace korvadel {

OpenedDevice OpenWindowDevice(const ProgramInfo&) {
  return {nullptr, "this build has no window device"};
}

}  // namespace korvadel

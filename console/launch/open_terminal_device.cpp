#include "device_openers.h"

namespace korvadel {

OpenedDevice OpenTerminalDevice(const ProgramInfo&) {
  return {nullptr, "this build has no terminal device"};
}

}  // namespace korvadel

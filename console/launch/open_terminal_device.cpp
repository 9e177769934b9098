/*
 * Lets TerminalDevice open itself, handing it whyNot to hold the reason.
 */
#include "device_openers.h"
#include "terminal_device.h"

namespace korvadel {

OpenedDevice OpenTerminalDevice(const ProgramInfo&) {
  OpenedDevice opened;
  opened.device = TerminalDevice::Open(opened.whyNot);
  return opened;
}

}  // namespace korvadel

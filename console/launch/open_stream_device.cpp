/*
 * Builds the stream device on the three standard descriptors, with whyNot empty.
 */
#include <unistd.h>

#include "device_openers.h"
#include "stream_device.h"

namespace korvadel {

OpenedDevice OpenStreamDevice() {
  return {std::make_unique<StreamDevice>(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO), ""};
}

}  // namespace korvadel

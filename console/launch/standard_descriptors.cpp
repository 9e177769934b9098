#include "standard_descriptors.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace korvadel {

void OpenClosedStandardDescriptors() {
  // One poll tells all three: a closed descriptor is POLLNVAL.
  pollfd fds[] = {{STDIN_FILENO, 0, 0}, {STDOUT_FILENO, 0, 0}, {STDERR_FILENO, 0, 0}};
  if (poll(fds, 3, 0) < 0) return;
  // In order: each open takes the lowest free number, the one just found closed.
  for (const pollfd& fd : fds) {
    if ((fd.revents & POLLNVAL) != 0) open("/dev/null", O_RDONLY);
  }
}

}  // namespace korvadel

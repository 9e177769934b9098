#pragma once

#include <string_view>

namespace korvadel {

// Writes all of `bytes`, going on after an interrupted or partial write. Gives 0 when everything
// was written, else the errno of the write that failed. When nobody reads any more, the write
// raises SIGPIPE, whose default action ends the process; only where SIGPIPE is ignored does it
// fail with EPIPE. Safe in a signal handler.
int WriteAll(int fd, std::string_view bytes);

}  // namespace korvadel

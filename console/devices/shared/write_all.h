#pragma once

#include <string_view>

namespace korvadel {

// Writes all of `bytes`, going on after an interrupted or partial write, and drops the rest on any
// other failure. When nobody reads any more, the write raises SIGPIPE, whose default action ends
// the process; only where SIGPIPE is ignored does it fail (EPIPE) and the run go on. Safe in a
// signal handler. False when not all was written (errno says why), for the callers that must
// report it.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace korvadel

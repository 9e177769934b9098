#pragma once

#include <string_view>

namespace korvadel {

// Writes all of `bytes`, going on after an interrupted or partial write, and stops quietly when
// nobody reads any more: the run goes on as if it had been shown. Safe in a signal handler.
// False when not all was written (errno says why), for the callers that must report it.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace korvadel

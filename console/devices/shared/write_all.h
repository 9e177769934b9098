#pragma once

#include <string_view>

namespace korvadel {

// Writes all of `bytes`, going on after an interrupted or partial write. Gives 0 when everything
// was written, else the errno of the write that failed. Safe in a signal handler.
int WriteAll(int fd, std::string_view bytes);

}  // namespace korvadel

#pragma once

#include <string>

namespace korvadel {

// Why the file at `path` cannot be loaded as a plugin into this program, or empty when it can:
// it must be a regular file and a whole shared object of this machine's kind, every program
// header and segment inside the file. A truncated or damaged file would otherwise crash the
// loader (SIGBUS), and a named pipe make it wait forever. The check itself never waits.
std::string WhyNotAPlugin(const std::string& path);

}  // namespace korvadel

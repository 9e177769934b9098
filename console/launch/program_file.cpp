/*
 * Resolves the running program through the /proc/self/exe link, taking the length from readlink,
 * which writes no terminating null.
 */
#include "program_file.h"

#include <limits.h>
#include <unistd.h>

namespace korvadel {

std::string ProgramFile() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0) return "";
  return std::string(path, static_cast<std::size_t>(length));
}

}  // namespace korvadel

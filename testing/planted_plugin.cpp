// A plugin that a hostile user plants where a program looks for its devices: loading it runs its
// constructor, which leaves the file PLANTED_PLUGIN_MARK names, so that a test sees whether it ran.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {
__attribute__((constructor)) void LeaveMark() {
  if (const char* mark = std::getenv("PLANTED_PLUGIN_MARK"); mark != nullptr) {
    close(open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  }
}
}  // namespace

/*
 * Opens a path read-only and keeps the descriptor only if the open file is of the wanted kind;
 * otherwise fd_ stays negative and failure_ says why.
 */
#include "checked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvadel {

namespace {
bool IsOfKind(const struct stat& status, FileKind kind) {
  return kind == FileKind::kRegular ? S_ISREG(status.st_mode) : S_ISCHR(status.st_mode);
}

const char* KindName(FileKind kind) {
  return kind == FileKind::kRegular ? "a regular file" : "a character device";
}
}  // namespace

CheckedFile::CheckedFile(const char* path, FileKind kind) {
  // The kind is not yet known here: O_NONBLOCK keeps a FIFO without a writer from blocking the
  // open, and O_NOCTTY a terminal from becoming the controlling one.
  fd_ = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    missing_ = errno == ENOENT;
    failure_ = std::string("Cannot open ") + path + ": " + std::strerror(errno) + ".";
    return;
  }
  struct stat status {};
  if (fstat(fd_, &status) == 0 && IsOfKind(status, kind)) return;
  close(fd_);
  fd_ = -1;
  failure_ = std::string(path) + " is not " + KindName(kind) + ".";
}

CheckedFile::~CheckedFile() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace korvadel

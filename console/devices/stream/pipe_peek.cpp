#include "pipe_peek.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace korvadel {

namespace {
// A pipe's usual size: what one look sees at most.
constexpr std::size_t kLookSize = 64 * 1024;
}  // namespace

PipePeek::PipePeek() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  copyRead_ = fds[0];
  copyWrite_ = fds[1];
}

PipePeek::~PipePeek() {
  if (!Usable()) return;
  close(copyRead_);
  close(copyWrite_);
  if (null_ >= 0) close(null_);
}

ssize_t PipePeek::TakeSeen(int fd, std::size_t count) {
  if (null_ < 0) null_ = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_ < 0) {
    errno = ENOSYS;
    return -1;
  }
  // The pipe's pages go to /dev/null as they are: the copy seen holds their bytes.
  const ssize_t taken = splice(fd, nullptr, null_, nullptr, count, SPLICE_F_NONBLOCK);
  if (taken < 0 && errno == EINVAL) errno = ENOSYS;
  if (taken > 0) next_ += static_cast<std::size_t>(taken);
  return taken;
}

PipePeek::Looked PipePeek::Look(int fd) {
  if (next_ < end_) return Looked::kSeen;
  next_ = end_ = 0;
  const ssize_t copied = tee(fd, copyWrite_, kLookSize, SPLICE_F_NONBLOCK);
  if (copied == 0) return Looked::kEnd;
  if (copied < 0) {
    if (errno == EAGAIN) return Looked::kNothingYet;
    if (errno == EINVAL) return Looked::kNotAPipe;
    return Looked::kFailed;
  }
  // The copy is ours alone and whole in our pipe: one read takes it all.
  const auto size = static_cast<std::size_t>(copied);
  const ssize_t got = read(copyRead_, copy_.Room(size), size);
  if (got < 0) return Looked::kFailed;
  end_ = static_cast<std::size_t>(got);
  return got > 0 ? Looked::kSeen : Looked::kNothingYet;
}

}  // namespace korvadel

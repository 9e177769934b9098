#include "stream_input.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace korvadel {

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;

bool IsSeekableFile(int fd) {
  struct stat status;
  return fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && lseek(fd, 0, SEEK_CUR) >= 0;
}
}  // namespace

StreamInput::StreamInput(int fd) : fd_(fd), seekable_(IsSeekableFile(fd)) {}

StreamInput::Got StreamInput::Next(std::uint8_t& byte, const DeviceSignals& signals) {
  return seekable_ ? NextOfFile(byte) : NextOfStream(byte, signals);
}

std::string_view StreamInput::TakePrintableRun(std::size_t max) {
  const std::size_t start = next_;
  const std::size_t end = std::min(blockEnd_, start + max);
  while (next_ < end && block_[next_] >= ' ' && block_[next_] < '\x7F') ++next_;
  return std::string_view(block_.get() + start, next_ - start);
}

StreamInput::Got StreamInput::NextOfFile(std::uint8_t& byte) {
  if (next_ == blockEnd_) {
    if (!block_) block_.reset(new char[kBlockSize]);
    ssize_t got;
    do {
      got = read(fd_, block_.get(), kBlockSize);
    } while (got < 0 && errno == EINTR);
    blockEnd_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    next_ = 0;
    if (got < 0) return Failed(errno);
    if (got == 0) return Got::kEnd;
  }
  byte = static_cast<std::uint8_t>(block_[next_++]);
  return Got::kByte;
}

StreamInput::Got StreamInput::NextOfStream(std::uint8_t& byte, const DeviceSignals& signals) {
  iovec one = {&byte, 1};
  if (nowaitReads_) {
    // One call while bytes are waiting: a read that never waits, and a wait only when it would.
    const ssize_t got = preadv2(fd_, &one, 1, -1, RWF_NOWAIT);
    if (got > 0) return Got::kByte;
    if (got == 0) return Got::kEnd;
    if (errno == EOPNOTSUPP || errno == EINVAL || errno == ENOSYS) {
      nowaitReads_ = false;  // a terminal, or an older kernel
    } else if (errno == EINTR) {
      return Got::kWoken;
    } else if (errno != EAGAIN) {
      return Failed(errno);
    }
  }
  pollfd fds[] = {{fd_, POLLIN, 0}, {signals.Descriptor(), POLLIN, 0}};
  if (poll(fds, 2, -1) < 0) return errno == EINTR ? Got::kWoken : Failed(errno);
  // A signal that came with the byte goes first, as it would have had it come a moment sooner.
  if (fds[1].revents != 0 || fds[0].revents == 0 || signals.Arrived()) return Got::kWoken;
  const ssize_t got = read(fd_, &byte, 1);
  if (got > 0) return Got::kByte;
  if (got == 0) return Got::kEnd;
  if (errno == EINTR || errno == EAGAIN) return Got::kWoken;
  return Failed(errno);
}

StreamInput::Got StreamInput::Failed(int error) {
  readError_ = error;
  return Got::kFailed;
}

void StreamInput::GiveBack(bool lineFeedBelongs) {
  if (givenBack_) return;
  givenBack_ = true;
  if (seekable_) {
    if (lineFeedBelongs) TakeLineFeedOfFile();
    const std::size_t unread = blockEnd_ - next_;
    if (unread > 0) lseek(fd_, -static_cast<off_t>(unread), SEEK_CUR);
  } else if (lineFeedBelongs) {
    TakeLineFeedOfStream();
  }
}

void StreamInput::TakeLineFeedOfFile() {
  std::uint8_t byte;
  if (next_ < blockEnd_) {
    if (block_[next_] == '\n') ++next_;
  } else if (pread(fd_, &byte, 1, lseek(fd_, 0, SEEK_CUR)) == 1 && byte == '\n') {
    lseek(fd_, 1, SEEK_CUR);
  }
}

void StreamInput::TakeLineFeedOfStream() {
  // A pipe's next byte is looked at through a pipe of our own, without taking it (tee), and
  // taken only when it is the LF; a byte read that is not could not be put back. A terminal
  // ends its lines with LF alone and gives nothing to look at this way.
  int peek[2];
  if (pipe2(peek, O_NONBLOCK | O_CLOEXEC) != 0) return;
  std::uint8_t byte = 0;
  if (tee(fd_, peek[1], 1, SPLICE_F_NONBLOCK) == 1 && read(peek[0], &byte, 1) == 1 &&
      byte == '\n') {
    (void)!read(fd_, &byte, 1);
  }
  close(peek[0]);
  close(peek[1]);
}

}  // namespace korvadel

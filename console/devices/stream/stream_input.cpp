#include "stream_input.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "line_take.h"

namespace korvadel {

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
// From a pipe, a take at least this long is taken without a copy: one of a long line.
constexpr std::size_t kTakenAsSeen = 16 * 1024;

// The bytes of a seekable file after its offset, or none for any other input.
std::optional<std::size_t> FileRest(int fd, const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  const off_t offset = lseek(fd, 0, SEEK_CUR);
  if (offset < 0) return std::nullopt;
  return static_cast<std::size_t>(std::max<off_t>(status.st_size - offset, 0));
}

// A socket that gives messages rather than bytes: a read of one byte drops the rest of its
// message, and nothing marks the end of the input.
std::string_view MessageSocketKind(int fd, const struct stat& status) {
  int type = 0;
  socklen_t size = sizeof type;
  if (!S_ISSOCK(status.st_mode) || getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) != 0) {
    return {};
  }
  switch (type) {
    case SOCK_DGRAM:
      return "a datagram socket, not a stream of bytes";
    case SOCK_SEQPACKET:
      return "a socket of packets, not a stream of bytes";
    default:
      return {};
  }
}
}  // namespace

StreamInput::StreamInput(int fd) : fd_(fd), kind_(Kind::kByteByByte) {
  struct stat status;
  if (fstat(fd, &status) != 0) return;
  notAStream_ = MessageSocketKind(fd, status);
  if (const auto rest = FileRest(fd, status)) {
    kind_ = Kind::kFile;
    // A dialogue's few bytes need no block of the full size: the heap need not grow for it.
    fileBlockSize_ = std::min(*rest + 1, kBlockSize);
  } else if (S_ISFIFO(status.st_mode) && peek_.emplace().Usable()) {
    kind_ = Kind::kPipe;
  }
}

StreamInput::Got StreamInput::Next(std::uint8_t& byte, const DeviceSignals& signals) {
  switch (kind_) {
    case Kind::kFile:
      return NextOfFile(byte);
    case Kind::kPipe:
      return NextOfPipe(byte, signals);
    case Kind::kByteByByte:
      break;
  }
  return NextByteByByte(byte, signals);
}

std::string_view StreamInput::TakePrintableRun(std::size_t max) {
  const std::size_t start = next_;
  const std::size_t end = std::min(blockEnd_, start + max);
  while (next_ < end && bytes_[next_] >= ' ' && bytes_[next_] < '\x7F') ++next_;
  return std::string_view(bytes_ + start, next_ - start);
}

std::size_t StreamInput::DropUntil(std::u32string_view stops) {
  const std::size_t dropped =
      BytesBeforeStop(std::string_view(bytes_ + next_, blockEnd_ - next_), stops);
  next_ += dropped;
  return dropped;
}

std::optional<std::uint8_t> StreamInput::FromBlock() {
  if (next_ == blockEnd_) return std::nullopt;
  return static_cast<std::uint8_t>(bytes_[next_++]);
}

StreamInput::Got StreamInput::NextOfFile(std::uint8_t& byte) {
  if (next_ == blockEnd_) {
    char* const room = block_.Room(fileBlockSize_);
    bytes_ = room;
    ssize_t got;
    do {
      got = read(fd_, room, fileBlockSize_);
    } while (got < 0 && errno == EINTR);
    blockEnd_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    next_ = 0;
    if (got < 0) return Failed(errno);
    if (got == 0) return Got::kEnd;
  }
  byte = *FromBlock();
  return Got::kByte;
}

bool StreamInput::AtHand() {
  if (kind_ == Kind::kFile || next_ < blockEnd_) return true;
  if (kind_ != Kind::kPipe) return false;
  if (!peek_->Seen().empty()) return true;
  // Any other answer the take's own look gives again.
  const PipePeek::Looked looked = peek_->Look(fd_);
  lookedAtNothing_ = looked == PipePeek::Looked::kNothingYet;
  return looked == PipePeek::Looked::kSeen;
}

StreamInput::Got StreamInput::NextOfPipe(std::uint8_t& byte, const DeviceSignals& signals) {
  if (next_ == blockEnd_) {
    const Got got = TakeFromPipe(signals);
    if (got != Got::kByte) return got;
    // kByte also comes back when the look found no pipe: kind_ has changed and the block is still
    // empty, so FromBlock would have nothing to give.
    if (kind_ != Kind::kPipe) return NextByteByByte(byte, signals);
  }
  byte = *FromBlock();
  return Got::kByte;
}

StreamInput::Got StreamInput::TakeFromPipe(const DeviceSignals& signals) {
  for (;;) {
    const PipePeek::Looked looked =
        std::exchange(lookedAtNothing_, false) ? PipePeek::Looked::kNothingYet : peek_->Look(fd_);
    switch (looked) {
      case PipePeek::Looked::kSeen:
        break;
      case PipePeek::Looked::kNothingYet:
        if (const Got woken = AwaitInput(signals); woken != Got::kByte) return woken;
        continue;
      case PipePeek::Looked::kEnd:
        return Got::kEnd;
      case PipePeek::Looked::kNotAPipe:
        kind_ = Kind::kByteByByte;
        return Got::kByte;
      case PipePeek::Looked::kFailed:
        return Failed(errno);
    }
    const std::string_view seen = peek_->Seen();
    const std::size_t take = std::min(KeysTheConsoleTakes(seen), kBlockSize);
    // What was seen waits: the take gets it at once. A long line's part is not copied again: its
    // bytes are those seen.
    bool asSeen = take >= kTakenAsSeen && peekTakes_;
    ssize_t got = asSeen ? peek_->TakeSeen(fd_, take) : -1;
    if (asSeen && got < 0 && errno == ENOSYS) asSeen = peekTakes_ = false;
    if (asSeen) {
      if (got > 0) bytes_ = seen.data();
    } else {
      got = read(fd_, block_.Room(take), take);
      if (got > 0) peek_->Taken(static_cast<std::size_t>(got));
      bytes_ = block_.Data();
    }
    if (got > 0) {
      blockEnd_ = static_cast<std::size_t>(got);
      next_ = 0;
      return Got::kByte;
    }
    if (got == 0) return Got::kEnd;
    if (errno == EINTR) return Got::kWoken;
    if (errno != EAGAIN) return Failed(errno);
    // Another reader took what was seen: look again.
    peek_->Taken(seen.size());
  }
}

StreamInput::Got StreamInput::AwaitInput(const DeviceSignals& signals) {
  pollfd fds[] = {{fd_, POLLIN, 0}, {signals.Descriptor(), POLLIN, 0}};
  // A closed writer sets revents too (POLLHUP) and counts as kByte: the read that follows finds
  // the end.
  if (poll(fds, 2, -1) < 0) return errno == EINTR ? Got::kWoken : Failed(errno);
  // A signal that came with the byte goes first, as it would have had it come a moment sooner.
  if (fds[1].revents != 0 || fds[0].revents == 0 || signals.Arrived()) return Got::kWoken;
  return Got::kByte;
}

StreamInput::Got StreamInput::NextByteByByte(std::uint8_t& byte, const DeviceSignals& signals) {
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
  // Reached when the read above found nothing waiting or is not supported. Waiting here keeps the
  // plain read below from blocking where a signal would go unheard.
  if (const Got woken = AwaitInput(signals); woken != Got::kByte) return woken;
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

// The first call decides: after GiveBack(true), the destructor's GiveBack(false) does nothing.
void StreamInput::GiveBack(bool lineFeedBelongs) {
  if (givenBack_) return;
  givenBack_ = true;
  if (kind_ == Kind::kFile) {
    // Must come before the count below: a LF taken from the block makes the seek one byte shorter.
    if (lineFeedBelongs) TakeLineFeedOfFile();
    const std::size_t unread = blockEnd_ - next_;
    // With 100 bytes read and 40 taken, this seeks back 60. The cast comes before the minus
    // because unread is unsigned.
    if (unread > 0) lseek(fd_, -static_cast<off_t>(unread), SEEK_CUR);
  } else if (kind_ == Kind::kPipe && lineFeedBelongs) {
    TakeLineFeedOfPipe();
  }
}

void StreamInput::TakeLineFeedOfFile() {
  std::uint8_t byte;
  if (next_ < blockEnd_) {
    if (bytes_[next_] == '\n') ++next_;
  } else if (pread(fd_, &byte, 1, lseek(fd_, 0, SEEK_CUR)) == 1 && byte == '\n') {
    lseek(fd_, 1, SEEK_CUR);
  }
}

void StreamInput::TakeLineFeedOfPipe() {
  // Taken only when it is the LF: a byte read that is not could not be put back. A CR LF whose
  // LF had come was taken whole, so only a LF that came later is left to take.
  if (next_ < blockEnd_) return;
  if (peek_->Look(fd_) != PipePeek::Looked::kSeen || peek_->Seen().front() != '\n') return;
  std::uint8_t byte;
  (void)!read(fd_, &byte, 1);
}

}  // namespace korvadel

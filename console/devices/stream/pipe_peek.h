#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

#include "byte_block.h"

namespace korvadel {

// What waits in a pipe, looked at without taking it: tee(2) copies it into a pipe of our own,
// whose copy is then read. What was seen stays at hand until it is taken from the pipe, so that
// each take costs one read. Never waits.
class PipePeek {
 public:
  enum class Looked { kSeen, kNothingYet, kEnd, kNotAPipe, kFailed };

  PipePeek();
  ~PipePeek();
  PipePeek(const PipePeek&) = delete;
  PipePeek& operator=(const PipePeek&) = delete;

  // Whether its own pipe could be opened.
  bool Usable() const { return copyRead_ >= 0; }
  // Looks at what waits in `fd` when nothing seen is left: kNothingYet when nothing waits, kEnd
  // when nothing will (no writer is left), kNotAPipe when `fd` cannot be looked at this way;
  // kFailed leaves the error in errno.
  Looked Look(int fd);
  // What was seen and is not yet taken, in the order it waits.
  std::string_view Seen() const { return {copy_.Data() + next_, end_ - next_}; }
  // The first `count` bytes seen were taken from the pipe.
  void Taken(std::size_t count) { next_ += count; }
  // Takes the first `count` bytes seen from `fd` without copying them again, as a read would
  // (what it gives, and errno), for their bytes to be read from Seen(). -1 with ENOSYS where
  // the pipe cannot be emptied that way.
  ssize_t TakeSeen(int fd, std::size_t count);

 private:
  int copyRead_ = -1;
  int copyWrite_ = -1;
  int null_ = -1;  // /dev/null, opened when first taken into
  ByteBlock copy_;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

}  // namespace korvadel

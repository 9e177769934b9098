#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace korvadel {

// Memory that reads go into, allocated when first needed and grown, by doubling, only when a read
// asks for more; what it held is not kept when it grows. A dialogue's few bytes then touch little
// memory, and the heap need not grow for them.
class ByteBlock {
 public:
  // Room for at least `size` bytes.
  char* Room(std::size_t size) {
    if (size > capacity_) {
      capacity_ = std::max(size, 2 * capacity_);
      bytes_.reset(new char[capacity_]);
    }
    return bytes_.get();
  }
  char* Data() const { return bytes_.get(); }
  char& operator[](std::size_t index) const { return bytes_[index]; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_ = 0;
};

}  // namespace korvadel

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace korvadel {

// Keys that arrived while the console was not waiting; more than kCapacity are dropped.
class TypeAhead {
 public:
  static constexpr std::size_t kCapacity = 64;

  void Push(std::uint8_t key) {
    if (count_ == kCapacity) return;
    keys_[(first_ + count_++) % kCapacity] = key;
  }
  bool Empty() const { return count_ == 0; }
  std::optional<std::uint8_t> Pop() {
    if (count_ == 0) return std::nullopt;
    const std::uint8_t key = keys_[first_];
    first_ = (first_ + 1) % kCapacity;
    --count_;
    return key;
  }

 private:
  std::array<std::uint8_t, kCapacity> keys_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace korvadel

#pragma once

#include <cstdint>
#include <optional>

namespace korvadel {

// Turns bytes into characters one byte at a time. A byte that cannot start or continue a
// well-formed sequence is dropped with the sequence it broke (overlong forms, surrogates and
// values above U+10FFFF included); the decoder then starts afresh.
class Utf8Decoder {
 public:
  std::optional<char32_t> Feed(std::uint8_t byte);
  // No sequence begun: the next byte starts a character.
  bool Idle() const { return remaining_ == 0; }

 private:
  char32_t partial_ = 0;
  int remaining_ = 0;     // continuation bytes still expected
  char32_t minimum_ = 0;  // below it the sequence was overlong
};

}  // namespace korvadel

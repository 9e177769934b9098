#pragma once

#include <cstdint>
#include <optional>

#include "utf8_decoder.h"

namespace korvadel {

// Bytes of standard input to the characters typed: UTF-8 is decoded, and the LF of a CR LF is
// dropped, so that each line end is one character.
class StreamKeyDecoder {
 public:
  std::optional<char32_t> Feed(std::uint8_t byte) {
    const auto character = utf8_.Feed(byte);
    if (!character) return std::nullopt;
    const bool lineFeedAfterReturn = *character == '\n' && afterCarriageReturn_;
    afterCarriageReturn_ = *character == '\r';
    if (lineFeedAfterReturn) return std::nullopt;
    return character;
  }
  // The last byte fed ended a line with CR: a LF next would belong to it.
  bool AfterCarriageReturn() const { return afterCarriageReturn_; }
  // The next byte starts a character of its own: no UTF-8 sequence begun, no CR before it.
  bool AtCharacterStart() const { return utf8_.Idle() && !afterCarriageReturn_; }

 private:
  Utf8Decoder utf8_;
  bool afterCarriageReturn_ = false;
};

}  // namespace korvadel

#pragma once

#include <cstdint>
#include <optional>

#include "utf8_decoder.h"

namespace korvadel {

// Bytes of standard input to console keys: UTF-8 characters become their Windows-1252 codes
// (others are dropped), CR, LF and CR LF each make one Enter, 0x08 and 0x7F are Backspace.
// Other control bytes pass through; the console ignores them.
class StreamKeyDecoder {
 public:
  std::optional<std::uint8_t> Feed(std::uint8_t byte);

 private:
  Utf8Decoder utf8_;
  bool afterCarriageReturn_ = false;
};

}  // namespace korvadel

/*
 * Assembles a character across calls: a lead byte sets how many continuation bytes are due and the
 * smallest value that length may carry, and the last one yields the character if it passes the
 * checks.
 */
#include "utf8_decoder.h"

namespace korvadel {

std::optional<char32_t> Utf8Decoder::Feed(std::uint8_t byte) {
  if (remaining_ > 0 && (byte & 0xC0) == 0x80) {
    partial_ = (partial_ << 6) | (byte & 0x3F);
    if (--remaining_ > 0) return std::nullopt;
    // C0 AF assembles to 0x2F, below the minimum 0x80, so it is dropped.
    const bool wellFormed =
        partial_ >= minimum_ && partial_ <= 0x10FFFF && !(partial_ >= 0xD800 && partial_ <= 0xDFFF);
    if (wellFormed) return partial_;
    return std::nullopt;
  }
  // Anything else starts a new sequence, dropping one left unfinished.
  remaining_ = 0;
  if (byte < 0x80) return byte;
  if ((byte & 0xE0) == 0xC0) {
    partial_ = byte & 0x1F, remaining_ = 1, minimum_ = 0x80;
  } else if ((byte & 0xF0) == 0xE0) {
    partial_ = byte & 0x0F, remaining_ = 2, minimum_ = 0x800;
  } else if ((byte & 0xF8) == 0xF0) {
    partial_ = byte & 0x07, remaining_ = 3, minimum_ = 0x10000;
  }
  return std::nullopt;
}

}  // namespace korvadel

#include "stream_key_decoder.h"

#include "cp1252.h"
#include "keys.h"

namespace korvadel {

std::optional<std::uint8_t> StreamKeyDecoder::Feed(std::uint8_t byte) {
  const auto character = utf8_.Feed(byte);
  if (!character) return std::nullopt;
  const bool lineFeedAfterReturn = *character == '\n' && afterCarriageReturn_;
  afterCarriageReturn_ = *character == '\r';
  if (lineFeedAfterReturn) return std::nullopt;
  switch (*character) {
    case '\r':
    case '\n':
      return keys::kEnter;
    case 0x08:
    case 0x7F:
      return keys::kBackspace;
    default:
      return Cp1252FromUnicode(*character);
  }
}

}  // namespace korvadel

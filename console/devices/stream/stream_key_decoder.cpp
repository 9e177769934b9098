/*
 * Decodes UTF-8 byte by byte and swallows a LF that follows a CR.
 */
#include "stream_key_decoder.h"

namespace korvadel {

std::optional<char32_t> StreamKeyDecoder::Feed(std::uint8_t byte) {
  const auto character = utf8_.Feed(byte);
  if (!character) return std::nullopt;
  const bool lineFeedAfterReturn = *character == '\n' && afterCarriageReturn_;
  // The dropped LF clears this too, so CR LF LF gives two line ends.
  afterCarriageReturn_ = *character == '\r';
  if (lineFeedAfterReturn) return std::nullopt;
  return character;
}

}  // namespace korvadel

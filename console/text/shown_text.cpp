/*
 * Copies text byte by byte, replacing control characters with octal escapes and leaving other
 * UTF-8 as it is.
 */
#include "shown_text.h"

#include <cstdio>

namespace korvadel {

namespace {
void AppendEscaped(std::string& shown, unsigned char byte) {
  // A backslash, three octal digits (at most 377) and the terminating null.
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\%03o", byte);
  shown += escape;
}
}  // namespace

std::string ShownText(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c1) {
      AppendEscaped(shown, byte);
      // Consumes the second byte too; otherwise the loop would copy it raw.
      AppendEscaped(shown, static_cast<unsigned char>(text[++i]));
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendEscaped(shown, byte);
    } else {
      shown += text[i];
    }
  }
  return shown;
}

}  // namespace korvadel

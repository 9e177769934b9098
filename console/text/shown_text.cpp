#include "shown_text.h"

#include <cstdio>
#include <utility>

#include "utf8_decoder.h"

namespace korvadel {

namespace {
bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

char ConsoleCode(char32_t character) {
  if (IsControl(character)) return ' ';
  return static_cast<char>(Cp1252FromUnicode(character).value_or('?'));
}

constexpr std::size_t kEscapeLength = 4;

// The shown text, piece by piece, up to the outside texts' length.
class BoundedText {
 public:
  // Appends a piece that shows as `width` characters; false, with the mark in its place, once it
  // would not fit.
  bool Append(std::string_view piece, std::size_t width) {
    if (width_ + width > kOutsideTextLength) {
      text_.resize(markAt_);
      AppendUtf8(text_, kCutMark);
      return false;
    }
    text_ += piece;
    width_ += width;
    if (width_ < kOutsideTextLength) markAt_ = text_.size();
    return true;
  }
  bool AppendEscaped(unsigned char byte) {
    char escape[kEscapeLength + 1];
    std::snprintf(escape, sizeof escape, "\\%03o", byte);
    return Append(escape, kEscapeLength);
  }
  std::string Release() { return std::move(text_); }

 private:
  std::string text_;
  std::size_t width_ = 0;   // characters shown
  std::size_t markAt_ = 0;  // the end of the longest start that leaves room for the mark
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

std::string ShownUtf8(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char code : text) AppendUtf8(shown, ShownCharacter(static_cast<std::uint8_t>(code)));
  return shown;
}

std::string ConsoleTextFromOutside(std::string_view utf8, std::size_t room) {
  std::string text;
  Utf8Decoder decoder;
  for (const char byte : utf8) {
    const auto character = decoder.Feed(static_cast<std::uint8_t>(byte));
    if (!character) continue;
    if (text.size() == room) {
      // A character more than there is room for: the last one gives way to the mark.
      if (!text.empty()) text.back() = ConsoleCode(kCutMark);
      break;
    }
    text += ConsoleCode(*character);
  }
  return text;
}

std::string EscapedOutsideText(std::string_view text) {
  BoundedText shown;
  bool fits = true;
  for (std::size_t i = 0; fits && i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c1) {
      fits =
          shown.AppendEscaped(byte) && shown.AppendEscaped(static_cast<unsigned char>(text[++i]));
    } else if (byte < 0x20 || byte == 0x7F) {
      fits = shown.AppendEscaped(byte);
    } else {
      // A character's bytes after its first show nothing more.
      fits = shown.Append(text.substr(i, 1), IsContinuation(byte) ? 0 : 1);
    }
  }
  return shown.Release();
}

}  // namespace korvadel

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvadel {

// The console's texts are Windows-1252 codes; devices speak Unicode.
std::optional<std::uint8_t> Cp1252FromUnicode(char32_t character);
// The five codes Windows-1252 leaves undefined become U+FFFD.
char32_t UnicodeFromCp1252(std::uint8_t code);

inline constexpr std::size_t kMaxUtf8Length = 4;
// Writes the character's UTF-8 bytes to `out` and gives how many; allocates nothing, so a signal
// handler may use it.
std::size_t EncodeUtf8(char32_t character, char* out);
void AppendUtf8(std::string& out, char32_t character);
std::string Utf8FromCp1252(std::string_view text);

}  // namespace korvadel

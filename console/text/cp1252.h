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

void AppendUtf8(std::string& out, char32_t character);
std::string Utf8FromCp1252(std::string_view text);

}  // namespace korvadel

#include "terminal_locale.h"

#include <cctype>
#include <string>

namespace korvadel {

namespace {
// The charset of a name of the form language[_territory][.charset][@modifier], folded as the C
// library folds it ("UTF-8", "utf8" and "UTF8" alike); "" when it names none.
std::string FoldedCharset(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return "";
  std::string folded;
  for (const char c : name.substr(dot + 1, name.find('@', dot) - dot - 1)) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte)) folded.push_back(static_cast<char>(std::tolower(byte)));
  }
  return folded;
}
}  // namespace

TerminalLocale ChooseTerminalLocale(std::string_view name, std::string_view codeset) {
  if (codeset == "UTF-8") return TerminalLocale::kUsers;
  if (name == "C" || name == "POSIX") return TerminalLocale::kCUtf8;
  const std::string charset = FoldedCharset(name);
  if (charset == "utf8") return TerminalLocale::kCUtf8;
  const bool missingAndNamesNoCharset = codeset.empty() && charset.empty();
  return missingAndNamesNoCharset ? TerminalLocale::kCUtf8 : TerminalLocale::kRefused;
}

}  // namespace korvadel

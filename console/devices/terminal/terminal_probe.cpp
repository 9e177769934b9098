#include "terminal_probe.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string_view>

namespace korvadel {

namespace {
bool LocaleIsUtf8() { return std::string_view(nl_langinfo(CODESET)) == "UTF-8"; }

// The locale name the environment gives for character types, as setlocale reads it.
std::string_view LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

bool NamesUtf8(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    if (c != '-') folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return folded.find("utf8") != std::string::npos;
}

// The user's locale when it is UTF-8. One that asks for UTF-8 but is not installed here gets
// the one every system has.
bool UseUtf8Locale() {
  if (std::setlocale(LC_CTYPE, "") != nullptr && LocaleIsUtf8()) return true;
  if (NamesUtf8(LocaleName()) && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && LocaleIsUtf8()) {
    return true;
  }
  std::setlocale(LC_CTYPE, "C");
  return false;
}

std::string WhyTerminalTypeUnusable(int outputFd) {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return "TERM is not set";
  const std::string quoted = std::string("'") + type + "'";
  int status = 0;
  if (setupterm(type, outputFd, &status) != OK) {
    return "the terminal type " + quoted + " is unknown";
  }
  const char* cursorAddress = tigetstr("cup");
  const bool placesCursor =
      cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (!placesCursor) return "the terminal type " + quoted + " cannot place the cursor";
  return "";
}
}  // namespace

std::string WhyTerminalUnusable(int inputFd, int outputFd) {
  if (!isatty(inputFd) || !isatty(outputFd)) {
    return "standard input and output are not both terminals";
  }
  if (const std::string why = WhyTerminalTypeUnusable(outputFd); !why.empty()) return why;
  if (!UseUtf8Locale()) {
    return "the terminal needs a UTF-8 locale, and the locale is '" + std::string(LocaleName()) +
           "'";
  }
  return "";
}

}  // namespace korvadel

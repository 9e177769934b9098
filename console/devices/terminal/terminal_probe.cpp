#include "terminal_probe.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

#include "terminal_locale.h"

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

// The user's locale when it is UTF-8; C.UTF-8, which every system has, when the user's is C or
// asks for UTF-8 and is missing here.
bool UseUtf8Locale() {
  const bool installed = std::setlocale(LC_CTYPE, "") != nullptr;
  switch (ChooseTerminalLocale(LocaleName(), installed ? nl_langinfo(CODESET) : "")) {
    case TerminalLocale::kUsers:
      return true;
    case TerminalLocale::kCUtf8:
      if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && LocaleIsUtf8()) return true;
      break;
    case TerminalLocale::kRefused:
      break;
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

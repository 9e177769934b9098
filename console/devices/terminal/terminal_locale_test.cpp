/*
 * Runs ChooseTerminalLocale over a table of locale names and codesets given as plain strings, so
 * none of those locales need be installed.
 */
#include "terminal_locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvadel {
namespace {

TEST(TerminalLocaleTest, TakesUtf8FallsBackFromCAndRefusesAnotherCharset) {
  struct Case {
    std::string name;
    std::string codeset;  // "" for a locale missing here
    TerminalLocale expected;
  };
  // A "UTF-8" codeset decides before the name is read. Otherwise the name's charset is folded to
  // lower-case letters and digits: "Utf_8@latin" gives "utf8" and is accepted, "UTF-8x" gives
  // "utf8x" and is refused.
  const std::vector<Case> cases = {
      {"en_US.UTF-8", "UTF-8", TerminalLocale::kUsers},
      {"C.UTF-8", "UTF-8", TerminalLocale::kUsers},
      {"C", "ANSI_X3.4-1968", TerminalLocale::kCUtf8},
      {"POSIX", "ANSI_X3.4-1968", TerminalLocale::kCUtf8},
      {"en_GB.UTF-8", "", TerminalLocale::kCUtf8},
      {"de_DE.utf8@euro", "", TerminalLocale::kCUtf8},
      {"sr_RS.Utf_8@latin", "", TerminalLocale::kCUtf8},
      {"fr_FR", "", TerminalLocale::kCUtf8},  // missing: the C library gives C
      {"en_US.ISO-8859-1", "", TerminalLocale::kRefused},
      {"ja_JP.eucJP", "EUC-JP", TerminalLocale::kRefused},
      {"de_DE@euro", "ISO-8859-15", TerminalLocale::kRefused},
      {"en_US", "ISO-8859-1", TerminalLocale::kRefused},
      {"en_US.UTF-8x", "", TerminalLocale::kRefused},
  };
  for (const Case& c : cases) {
    // A failed row does not stop the loop, so the message names the row.
    EXPECT_EQ(ChooseTerminalLocale(c.name, c.codeset), c.expected) << c.name << " " << c.codeset;
  }
}

}  // namespace
}  // namespace korvadel

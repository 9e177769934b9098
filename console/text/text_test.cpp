/*
 * Checks the text conversions between the console's Windows-1252 codes and UTF-8 against tables of
 * input and expected output. Bytes go through the decoder to characters, and characters through
 * the code page to console codes or back to UTF-8. Outside text is checked on two paths: as
 * console codes, where a control character becomes a blank, and as escaped UTF-8, where it becomes
 * octal. Both paths share one length limit and one cut mark, so the cases sit right at that limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cp1252.h"
#include "shown_text.h"
#include "utf8_decoder.h"

namespace korvadel {
namespace {

TEST(Cp1252Test, MapsBothWays) {
  struct Case {
    char32_t unicode;
    std::uint8_t code;
  };
  // ASCII and the codes from 0xA0 up equal their Unicode numbers; the block from 0x80 to 0x9F is
  // where the two differ, so half the cases come from it.
  const Case cases[] = {{'A', 'A'},     {0xAE, 0xAE},   {0xB1, 0xB1},   {0xFF, 0xFF},
                        {0x20AC, 0x80}, {0x201E, 0x84}, {0x2122, 0x99}, {0x0178, 0x9F}};
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252FromUnicode(c.unicode), c.code)
        << std::hex << static_cast<std::uint32_t>(c.unicode);
    EXPECT_EQ(UnicodeFromCp1252(c.code), c.unicode) << std::hex << int(c.code);
  }
}

// U+0080 and U+009F are control characters, not the codes 0x80 and 0x9F, so passing the number
// through would be wrong. The mapping is also one-way for undefined codes: 0x81 gives U+FFFD, but
// U+FFFD gives no code.
TEST(Cp1252Test, CharactersOutsideTheCodePageHaveNoCode) {
  for (const char32_t c : {char32_t{0x80}, char32_t{0x9F}, char32_t{0x100}, char32_t{0x4E2D},
                           char32_t{0x1F600}, char32_t{0xFFFD}}) {
    EXPECT_FALSE(Cp1252FromUnicode(c).has_value()) << std::hex << static_cast<std::uint32_t>(c);
  }
  EXPECT_EQ(UnicodeFromCp1252(0x81), 0xFFFDu);
}

TEST(Cp1252Test, WritesUtf8) {
  EXPECT_EQ(Utf8FromCp1252("a\xAE\xB1\x80"), "a\xC2\xAE\xC2\xB1\xE2\x82\xAC");
}

// Starts a fresh decoder per call, so a sequence left open by one case cannot leak into the next.
// One still open when the bytes end yields nothing.
std::vector<char32_t> Decode(const std::string& bytes) {
  Utf8Decoder decoder;
  std::vector<char32_t> out;
  for (const char b : bytes) {
    if (const auto c = decoder.Feed(static_cast<std::uint8_t>(b))) out.push_back(*c);
  }
  return out;
}

TEST(ShownCellTest, AControlCodeIsABlankAndTheRestTheirCodePageCharacter) {
  struct Case {
    std::uint8_t code;
    char32_t shown;
  };
  const std::vector<Case> cases = {
      {0x00, U' '},      {0x1B, U' '},      {0x1F, U' '},      {0x7F, U' '},
      {0x20, U' '},      {'A', U'A'},       {0x7E, U'~'},      {0x80, U'\u20AC'},
      {0x81, U'\uFFFD'}, {0x9B, U'\u203A'}, {0xA0, U'\u00A0'}, {0xFF, U'\u00FF'},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownCharacter(c.code), c.shown) << int{c.code};
  // A caption or a message is shown code by code by the same rule.
  EXPECT_EQ(ShownUtf8("a\x1b]2;\x7F\x80"), "a ]2; \xE2\x82\xAC");
}

TEST(Utf8DecoderTest, DecodesWellFormedAndDropsTheRest) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> characters;
  };
  // A byte that breaks a sequence may still start the next character: in E2 82 C2 B1 the C2 ends
  // the first sequence and leads U+00B1. The overlong C0 AF would otherwise decode to 0x2F, a
  // slash.
  const std::vector<Case> cases = {
      {"ab", {'a', 'b'}},
      {"\xC2\xAE", {0xAE}},
      {"\xE2\x82\xAC", {0x20AC}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\x80x", {'x'}},              // stray continuation
      {"\xC2x", {'x'}},              // sequence cut short
      {"\xE2\x82\xC2\xB1", {0xB1}},  // cut short by a new lead byte
      {"\xC0\xAF", {}},              // overlong
      {"\xE0\x80\xAF", {}},          // overlong
      {"\xED\xA0\x80", {}},          // surrogate
      {"\xF4\x90\x80\x80", {}},      // above U+10FFFF
      {"\xFF\xFEz", {'z'}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.characters) << c.bytes;
}

TEST(OutsideTextTest, ControlCharactersBecomeBlanksAndTheRestConsoleCodes) {
  struct Case {
    std::string utf8, text;
  };
  // Blanks are not merged: CR and LF give two.
  const std::vector<Case> cases = {
      {"Failed: Invalid argument", "Failed: Invalid argument"},
      {"\x1b]2;owned\a\x1b[2J", " ]2;owned  [2J"},  // a title and a cleared screen
      {"a\r\nb\tc\x7f", "a  b c "},
      {"<\xC2\x9B>", "< >"},                                  // C1 CSI, as UTF-8
      {"\xE2\x82\xAC \xC2\xAE \xE4\xB8\xAD", "\x80 \xAE ?"},  // code page, and not
      {"a\xFF\xC2z", "az"},                                   // malformed
  };
  for (const Case& c : cases) EXPECT_EQ(ConsoleTextFromOutside(c.utf8), c.text) << c.utf8;
}

// `count` times `piece`, then `end`.
std::string Repeated(std::string_view piece, std::size_t count, std::string_view end = {}) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text.append(piece);
  return text.append(end);
}

TEST(OutsideTextTest, ATextLongerThanItsRoomIsCutThereWithAMark) {
  struct Case {
    std::string utf8;
    std::size_t room;
    std::string text;
  };
  // The cut is decided only when one character too many arrives: 255 fit unchanged, while a 256th
  // turns the 255th into 0x85, the mark's code. With no room there is no character to replace, so
  // the result is empty.
  const std::vector<Case> cases = {
      {Repeated("a", 255), kOutsideTextLength, Repeated("a", 255)},
      {Repeated("a", 255, "b"), kOutsideTextLength, Repeated("a", 254, "\x85")},
      {Repeated("E", 1'000'000), kOutsideTextLength, Repeated("E", 254, "\x85")},
      // Characters count, not bytes, and a dropped byte takes no room.
      {Repeated("\xE2\x82\xAC", 300), kOutsideTextLength, Repeated("\x80", 254, "\x85")},
      {Repeated("\xFF", 300, "ok"), kOutsideTextLength, "ok"},
      {"abcdefghijk", 10, "abcdefghi\x85"},
      {"abcdefghij", 10, "abcdefghij"},
      {"abc", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsoleTextFromOutside(c.utf8, c.room), c.text) << c.utf8.substr(0, 20);
  }
  // Every device shows the mark.
  EXPECT_EQ(ShownCharacter(0x85), kCutMark);
}

TEST(EscapedOutsideTextTest, ControlCharactersAreEscapedAndWhatShowsTooLongIsCut) {
  struct Case {
    std::string text, shown;
  };
  const char mark[] = "\xE2\x80\xA6";
  // An escape is kept whole or not at all: 63 escapes take 252 characters and a 64th would reach
  // 256, so the mark follows the 63rd. Likewise the cut falls between two-byte letters, never
  // inside one.
  const std::vector<Case> cases = {
      {"a\x1b]2;x\a\x7f", "a\\033]2;x\\007\\177"},
      {"<\xC2\x9B> \xC3\xA9", "<\\302\\233> \xC3\xA9"},  // C1 CSI; a letter passes
      {Repeated("a", 255), Repeated("a", 255)},
      {Repeated("a", 255, "b"), Repeated("a", 254, mark)},
      // What is shown counts: an escape as its four characters, a letter as one.
      {Repeated("a", 253, "\x1b"), Repeated("a", 253, mark)},
      {Repeated("\x1b", 100), Repeated("\\033", 63, mark)},
      {Repeated("\xC3\xA9", 300), Repeated("\xC3\xA9", 254, mark)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EscapedOutsideText(c.text), c.shown) << c.text.substr(0, 20);
}

}  // namespace
}  // namespace korvadel

#include "terminal_title.h"

#include <gtest/gtest.h>

namespace korvadel {
namespace {

TEST(TerminalTitleTest, SetsTheTitleInUtf8WithoutControlCharacters) {
  EXPECT_EQ(SetTitleSequence("Calculator v1.0"), "\x1b]2;Calculator v1.0\a");
  EXPECT_EQ(SetTitleSequence("KRV\xAE \xB1\x80"), "\x1b]2;KRV\xC2\xAE \xC2\xB1\xE2\x82\xAC\a");
  // A control code is a blank, as in a cell, and cannot end the sequence early.
  EXPECT_EQ(SetTitleSequence("a\x1b]2;b\a\x7F\nc"), "\x1b]2;a ]2;b   c\a");
}

}  // namespace
}  // namespace korvadel

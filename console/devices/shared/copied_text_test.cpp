#include "copied_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvadel {
namespace {

TEST(CopiedTextTest, EachRowLosesTheBlanksThatEndIt) {
  struct Case {
    std::string shown;
    std::string copied;
  };
  const std::string nbsp = "\xC2\xA0";
  const std::vector<Case> cases = {
      {"", ""},
      {"   ", ""},
      {"A  ", "A"},
      {"A B  ", "A B"},                // blanks inside a row stay
      {"A" + nbsp + " " + nbsp, "A"},  // no-break spaces look as blank
      {nbsp + "A", nbsp + "A"},        // and stay where they lead
      {"12  \n   \n30 ", "12\n\n30"},  // the rows one a line, a blank one kept
      {"x \n", "x\n"},                 // a selection that ends at a row's end
      {"\xC3\xA9  ", "\xC3\xA9"},      // a character of two bytes
      {"\xC2\xC2\xA0", "\xC2"},        // only whole no-break spaces go
  };
  for (const Case& c : cases) EXPECT_EQ(CopiedText(c.shown), c.copied) << c.shown;
}

}  // namespace
}  // namespace korvadel

#include "pasted_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvadel {
namespace {

// The pasted characters, an Enter as "|".
std::string Typed(const std::vector<ConsoleInput>& inputs) {
  std::string typed;
  for (const ConsoleInput& input : inputs) {
    EXPECT_EQ(input.kind, ConsoleInput::Kind::kPasted);
    typed += input.character == '\r' || input.character == '\n'
                 ? '|'
                 : static_cast<char>(input.character < 0x80 ? input.character : '?');
  }
  return typed;
}

TEST(PastedTextTest, EachLineEndIsOneEnter) {
  struct Case {
    std::string utf8;
    std::string typed;
  };
  const std::vector<Case> cases = {
      {"12", "12"},
      {"12\r\n30\r\n", "12|30|"},
      {"12\n30\n", "12|30|"},
      {"12\r30\r", "12|30|"},
      {"12\n\n30", "12||30"},    // an empty line is an Enter of its own
      {"12\r\r\n30", "12||30"},  // CR, then CR LF
      {"12\n\r30", "12||30"},    // LF CR is two line ends
      {"\xC2\xB1"
       "5\xE4\xB8\xAD",
       "?5?"},  // characters, whatever the console makes of them
      {"1\xFF"
       "2",
       "12"},  // a byte that is no UTF-8 is dropped
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Typed(PastedInputs(c.utf8)), c.typed) << c.utf8;
}

}  // namespace
}  // namespace korvadel

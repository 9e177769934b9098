#include "line_take.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvadel {
namespace {

// Of what waits in a pipe, the console takes a line, a part of one or a break, never more.
TEST(LineTakeTest, TakesUpToTheFirstLineEndOrBreak) {
  struct Case {
    std::string waiting;
    std::size_t taken;
  };
  const std::vector<Case> cases = {
      {"12\n30\n", 3},
      {"12\r\n30\n", 4},  // CR LF is one line end
      {"12\r", 3},        // its LF may come later, and is taken then or at the end
      {"12\r30", 3},
      {"\n\n", 1},
      {"1\x03"
       "2\n",
       2},          // a break: nothing more is read for the dialogue
      {"1234", 4},  // a line still being typed, or the last one, unended
      {"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeysTheConsoleTakes(c.waiting), c.taken) << testing::PrintToString(c.waiting);
  }
}

}  // namespace
}  // namespace korvadel

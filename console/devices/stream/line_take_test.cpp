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

// What a full line refuses is dropped up to the first byte that means something, found 64 bytes
// a step, but never into a UTF-8 character whose rest is still to come.
TEST(LineTakeTest, DropsUpToTheFirstStopButNoHalfCharacter) {
  const std::u32string stops = U"\r\n\x08\x7f\x03";
  const std::string text(200, '9');
  const std::string tabs(70, '\t');
  struct Case {
    std::string waiting;
    std::size_t dropped;
  };
  const std::vector<Case> cases = {
      {"99\n", 2},
      {"99\r", 2},
      {"99\b", 2},
      {"99\x7f", 2},
      {"99\x03", 2},
      {std::string("\t\x1b\x01\x1a\0"
                   "9\n",
                   7),
       6},            // other control bytes are refused too
      {"\xE2\n", 1},  // a line end breaks the character it cuts
      {text + "\n", 200},
      {text.substr(0, 63) + "\b", 63},  // either side of a step
      {text.substr(0, 64) + "\b", 64},
      {text.substr(0, 65) + "\b", 65},
      {tabs + "\x7f", 70},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" + text + "\x03", 209},
      {"99", 2},
      {"", 0},
      {text + "\xE2\x82", 200},  // the rest of the euro sign is still to come
      {text + "\xE2", 200},
      {text + "\xF0\x9F\x98", 200},
      {text + "\xE2\x82\xAC", 203},
      {text + "\x80\x80", 202},  // no character: the decoder drops them
      {text + "\xFF", 201},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BytesBeforeStop(c.waiting, stops), c.dropped) << testing::PrintToString(c.waiting);
  }
}

// Long enough to be searched 64 bytes a step, a break or a line end beyond the first step.
TEST(LineTakeTest, TakesUpToALineEndBeyondTheFirstStep) {
  const std::string text(1000, '7');
  EXPECT_EQ(KeysTheConsoleTakes(text + "\r\n1"), 1002u);
  EXPECT_EQ(KeysTheConsoleTakes(text + "\b\t\x03"
                                       "1"),
            1003u);
  EXPECT_EQ(KeysTheConsoleTakes(text), 1000u);
}

}  // namespace
}  // namespace korvadel

#pragma once

// What the tests that take every program know of each, from its folder's NAME_test_facts.h;
// every_program.h, which the build writes from the one list, gathers them as kEveryProgram.
#include <cstddef>
#include <string>
#include <vector>

#include "frame_rows.h"
#include "frame_texts.h"

namespace korvadel {

struct Answer {
  std::string text;
  bool number;               // a line of 10,000 digits is then too large to read
  std::string errorAt = "";  // a number's: the address its run-time error 106 names
};

struct ProgramFacts {
  const char* name;
  std::string path;             // the build the tests run, NAME_PATH
  std::vector<Answer> answers;  // a whole good run, one answer a prompt
  std::vector<int> exitCodes;   // as --help lists them under "Exit status:"
  const FrameTexts& (*frameTexts)();
  const ExpectedFrame& frame;
  struct {
    std::size_t bannerLine1, bannerLine3, footerRule;
  } frameLengths;
};

}  // namespace korvadel

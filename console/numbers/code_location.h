#pragma once

#include <cstdint>

namespace korvadel {

// The statement a run-time error is reported at: the message shows the source file as the segment
// and the statement's number as the offset. The number is written at the statement (see At), so
// reformatting or adding lines never changes what a user sees.
struct CodeLocation {
  const char* file = "";
  std::uint16_t statement = 0;

  std::uint16_t Segment() const;
  std::uint16_t Offset() const { return statement; }
};

// The location of the statement numbered `statement` in the calling file; every statement that can
// fail passes one, and no two statements of a file share a number (the sources' test checks that).
// A number outside 1..FFFF does not compile. __builtin_FILE is what std::source_location wraps, and
// clang 14 has only the builtin.
consteval CodeLocation At(unsigned statement, const char* file = __builtin_FILE()) {
  if (statement == 0 || statement > 0xFFFF) throw "a statement number is 1 to FFFF";
  return {file, static_cast<std::uint16_t>(statement)};
}

}  // namespace korvadel

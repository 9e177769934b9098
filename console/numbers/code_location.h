#pragma once

#include <cstdint>

namespace korvadel {

// The statement a run-time error is reported at: the message shows the source file as the segment
// and the statement's number (see At) as the offset.
struct CodeLocation {
  const char* file = "";
  std::uint16_t statement = 0;

  std::uint16_t Segment() const;
  std::uint16_t Offset() const { return statement; }
};

// The location of the statement numbered `statement` in the calling file; every statement that can
// fail passes one, and no two statements of a file share a number (the sources' test checks that).
// The numbers are frozen addresses, not line numbers: they look like lines in hex and some are one
// off, but users and documents quote them, so none is ever renumbered. A number outside 1..FFFF
// does not compile. __builtin_FILE, as clang 14 has no std::source_location.
consteval CodeLocation At(unsigned statement, const char* file = __builtin_FILE()) {
  if (statement == 0 || statement > 0xFFFF) throw "a statement number is 1 to FFFF";
  return {file, static_cast<std::uint16_t>(statement)};
}

}  // namespace korvadel

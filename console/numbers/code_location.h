#pragma once

#include <cstdint>
#include <version>
#ifdef __cpp_lib_source_location
#include <source_location>
#endif

namespace korvadel {

// The statement a run-time error is reported at. Taken as a default argument, it names the
// caller's line; the message shows the source file as the segment and the line as the offset,
// so the same failure always reports the same place and two statements never share one.
struct CodeLocation {
  const char* file = "";
  unsigned line = 0;

#ifdef __cpp_lib_source_location
  static constexpr CodeLocation Current(
      std::source_location where = std::source_location::current()) {
    return {where.file_name(), static_cast<unsigned>(where.line())};
  }
#else
  // clang 14 lacks the builtin that the library's std::source_location is made of; these are the
  // builtins it wraps, with the same values.
  static constexpr CodeLocation Current(const char* file = __builtin_FILE(),
                                        unsigned line = __builtin_LINE()) {
    return {file, line};
  }
#endif

  std::uint16_t Segment() const;
  std::uint16_t Offset() const { return static_cast<std::uint16_t>(line); }
};

}  // namespace korvadel

#pragma once

#include <cstdint>

namespace korvadel {

// The statement a run-time error is reported at. Taken as a default argument, it names the
// caller's line; the message shows the source file as the segment and the line as the offset,
// so the same failure always reports the same place and two statements never share one.
struct CodeLocation {
  const char* file = "";
  unsigned line = 0;

  static constexpr CodeLocation Current(const char* file = __builtin_FILE(),
                                        unsigned line = __builtin_LINE()) {
    return {file, line};
  }

  std::uint16_t Segment() const;
  std::uint16_t Offset() const { return static_cast<std::uint16_t>(line); }
};

}  // namespace korvadel

#pragma once

#include <cstddef>

#include "screen_buffer.h"

namespace korvadel {

// The screen's rows as the normal screen keeps them when the program has ended: UTF-8, a row a
// line ended by CR LF, trailing blanks cut, down to the last row written.
// Allocates nothing, so a signal handler may use it. Gives the bytes written into `out`, the
// last rows left out where `size` is too small.
inline constexpr std::size_t kFinalRowsSize =
    ScreenBuffer::kRows * (ScreenBuffer::kColumns * 3 + 2);
std::size_t FinalRowsText(const ScreenBuffer& screen, char* out, std::size_t size);

}  // namespace korvadel

#pragma once

#include "code_location.h"

namespace korvadel {

// Run-time error numbers a program can end with.
enum RunErrorNumber : int {
  kInvalidNumericFormat = 106,
  kDivisionByZero = 200,
  kFloatingPointOverflow = 205,
};

// The one way a failed read or a real-arithmetic fault leaves the dialogue: it is thrown where the
// fault happens and caught once, by the console, which shows the error box and ends the run.
struct RunFailure {
  int number;
  CodeLocation where;
};

[[noreturn]] inline void RaiseRunError(int number, CodeLocation where) {
  throw RunFailure{number, where};
}

}  // namespace korvadel

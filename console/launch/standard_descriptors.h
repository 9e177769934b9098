#pragma once

namespace korvadel {

// Gives standard input, output and error a descriptor each when the program was started with one
// closed, so that no descriptor the program opens takes their number. Each is /dev/null opened
// for reading: a closed input then reads as its end, and a write to a closed output or error
// fails as it would have (EBADF), so that lost output is still reported.
void OpenClosedStandardDescriptors();

}  // namespace korvadel

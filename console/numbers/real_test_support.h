#pragma once

#include <cstdint>
#include <ostream>

#include "real.h"

namespace korvadel {

// The real magnitude * 2^exponent2, which must be exact.
inline Real Exact(bool negative, std::uint64_t magnitude, int exponent2) {
  return Real::Rounded(negative, magnitude, exponent2).value();
}

// Arithmetic on x. Where a fault is reported is the location test's subject; one number serves
// here.
inline StatementReal Computed(Real x) { return {At(0x0001), x}; }

inline Real Largest() { return Exact(false, (std::uint64_t{1} << 40) - 1, 126 - 39); }
inline Real Smallest() { return Exact(false, 1, -128); }

// Lets a failed comparison show the value rather than raw bytes.
inline void PrintTo(const Real& value, std::ostream* out) {
  *out << (value.IsNegative() ? "-" : "") << value.Significand() << "*2^"
       << (value.Exponent() - 39);
}

}  // namespace korvadel

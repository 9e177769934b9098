#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "real.h"

namespace korvadel {

// How many leading characters of a token the reads examine; the rest of the token is dropped.
constexpr std::size_t kIntTokenLimit = 32;
constexpr std::size_t kRealTokenLimit = 64;

// A token (characters above space) as an integer: optional sign, then decimal digits or "$" and
// hexadecimal digits. Only the first kIntTokenLimit characters count. The value is the 32-bit
// two's complement of the number; empty when the form is broken or the magnitude is beyond 32
// bits (decimal above 2^31 - 1, hexadecimal above FFFFFFFF).
std::optional<std::int32_t> ParseIntToken(std::string_view token);

// A token as a real: optional sign; digits with an optional point and fraction digits, or a
// point and fraction digits; optionally "E"/"e" and an exponent written as for ParseIntToken,
// from -63 to 63. The power of ten (exponent less fraction digits) must lie in -74..38. Only the
// first kRealTokenLimit characters count. Empty when the form is broken or the value is beyond the
// largest real; a magnitude below the smallest real gives 0.
std::optional<Real> ParseRealToken(std::string_view token);

// Decimal in minimal digits, "-" before negatives, right-aligned in `width`, never cut.
std::string FormatInt(std::int32_t value, int width);

// "-" for a negative value, the integer digits ("0" if none), "." and `decimals` decimals (no
// point when there are none), right-aligned in `width`, never cut. Works on the exact decimal
// value: cut to 12 significant digits, rounded half up at the last decimal shown; digits after
// the 11th significant one print "0".
std::string FormatFixed(Real value, int width, int decimals);

}  // namespace korvadel

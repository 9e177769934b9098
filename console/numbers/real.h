#pragma once

#include <cstdint>
#include <optional>

#include "code_location.h"

namespace korvadel {

// A binary floating-point value with a 40-bit significand (1 implicit and 39 stored bits) and
// nonzero magnitudes from 2^-128 to (2 - 2^-39) * 2^126. There is no negative zero, no infinity
// and no subnormal: a result below the smallest magnitude becomes 0.
class Real {
 public:
  static constexpr int kSignificandBits = 40;
  static constexpr int kMinExponent = -128;  // of the leading bit
  static constexpr int kMaxExponent = 126;

  constexpr Real() = default;
  Real(std::int32_t value);  // exact: every 32-bit integer fits the significand

  // The value closest to (negative ? -1 : 1) * magnitude * 2^exponent2, where `inexact` says the
  // true magnitude lies strictly between `magnitude` and `magnitude + 1` (a sticky bit; it can
  // only decide when `magnitude` has bits below the 40 kept). Ties go to the even significand.
  // The range is checked after rounding: empty beyond the largest real, 0 below the smallest.
  static std::optional<Real> Rounded(bool negative, unsigned __int128 magnitude, int exponent2,
                                     bool inexact = false);

  bool IsZero() const { return significand_ == 0; }
  bool IsNegative() const { return negative_; }
  // 0, or in [2^39, 2^40); the value is Significand() * 2^(Exponent() - 39).
  std::uint64_t Significand() const { return significand_; }
  int Exponent() const { return exponent_; }

  friend bool operator==(const Real&, const Real&) = default;

 private:
  std::uint64_t significand_ = 0;
  int exponent_ = 0;
  bool negative_ = false;
};

// The left operand of an arithmetic operator. Converting to it records the statement that
// computes, so a fault names that statement (see CodeLocation).
struct RealOperand {
  RealOperand(Real value, CodeLocation where = CodeLocation::Current())
      : value(value), where(where) {}
  RealOperand(std::int32_t value, CodeLocation where = CodeLocation::Current())
      : value(value), where(where) {}
  Real value;
  CodeLocation where;
};

// Each operation rounds its exact result to the nearest real. Beyond the largest real: run-time
// error 205; division by zero: run-time error 200 (both raised through RaiseRunError).
Real operator+(RealOperand a, Real b);
Real operator-(RealOperand a, Real b);
Real operator*(RealOperand a, Real b);
Real operator/(RealOperand a, Real b);

}  // namespace korvadel

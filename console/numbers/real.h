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

// A real being computed by one statement. Arithmetic is written on it alone, so every computing
// statement names itself, and a fault in any step of it reports that statement:
//   const Real celsius = (StatementReal(At(0x0015), fahrenheit) - 32) * 5 / 9;
class StatementReal {
 public:
  StatementReal(CodeLocation where, Real value) : where_(where), value_(value) {}
  operator Real() const { return value_; }

  // Each operation rounds its exact result to the nearest real. Beyond the largest real: run-time
  // error 205; division by zero: run-time error 200 (both raised through RaiseRunError).
  friend StatementReal operator+(StatementReal a, Real b);
  friend StatementReal operator-(StatementReal a, Real b);
  friend StatementReal operator*(StatementReal a, Real b);
  friend StatementReal operator/(StatementReal a, Real b);

 private:
  CodeLocation where_;
  Real value_;
};

}  // namespace korvadel

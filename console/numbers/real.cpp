#include "real.h"

#include <bit>
#include <cstdlib>
#include <optional>
#include <utility>

#include "run_failure.h"

namespace korvadel {
namespace {

using u128 = unsigned __int128;

constexpr int kFractionBits = Real::kSignificandBits - 1;

// How far below the larger operand's significand a sum keeps bits exactly. An operand further
// down lies under a quarter of the result's ulp even after a borrow, so it cannot change the
// rounded result.
constexpr int kSumGuardBits = 80;

int BitWidth(u128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
}

// The lowest bit's exponent: the value is Significand() * 2^LowExponent(x).
int LowExponent(const Real& x) { return x.Exponent() - kFractionBits; }

Real Checked(std::optional<Real> result, const CodeLocation& where) {
  if (!result) RaiseRunError(kFloatingPointOverflow, where);
  return *result;
}

Real Negated(const Real& x) {
  return x.IsZero() ? x : *Real::Rounded(!x.IsNegative(), x.Significand(), LowExponent(x));
}

Real Sum(Real x, Real y, const CodeLocation& where) {
  if (y.IsZero()) return x;
  if (x.IsZero()) return y;
  // x is the operand with the larger exponent; y is lined up below it.
  if (x.Exponent() < y.Exponent()) std::swap(x, y);
  const int gap = x.Exponent() - y.Exponent();
  if (gap > kSumGuardBits) {
    // Too far below to reach even half an ulp: x is the nearest real.
    return x;
  }
  const u128 big = u128{x.Significand()} << kSumGuardBits;
  const u128 small = u128{y.Significand()} << (kSumGuardBits - gap);
  const int low = LowExponent(x) - kSumGuardBits;

  std::optional<Real> result;
  if (x.IsNegative() == y.IsNegative()) {
    result = Real::Rounded(x.IsNegative(), big + small, low);
  } else if (big >= small) {
    result = Real::Rounded(x.IsNegative(), big - small, low);  // 0 when they cancel
  } else {
    result = Real::Rounded(y.IsNegative(), small - big, low);
  }
  return Checked(result, where);
}

}  // namespace

Real::Real(std::int32_t value) {
  if (value == 0) return;
  negative_ = value < 0;
  const auto magnitude = static_cast<std::uint64_t>(std::llabs(std::int64_t{value}));
  const int width = std::bit_width(magnitude);
  significand_ = magnitude << (kSignificandBits - width);
  exponent_ = width - 1;
}

std::optional<Real> Real::Rounded(bool negative, u128 magnitude, int exponent2, bool inexact) {
  if (magnitude == 0) return Real();
  const int width = BitWidth(magnitude);
  int exponent = exponent2 + width - 1;
  std::uint64_t significand;
  if (width <= kSignificandBits) {
    significand = static_cast<std::uint64_t>(magnitude) << (kSignificandBits - width);
  } else {
    const int drop = width - kSignificandBits;
    significand = static_cast<std::uint64_t>(magnitude >> drop);
    const u128 rest = magnitude & ((u128{1} << drop) - 1);
    const u128 half = u128{1} << (drop - 1);
    const bool up = rest > half || (rest == half && (inexact || (significand & 1) != 0));
    if (up && ++significand == std::uint64_t{1} << kSignificandBits) {
      significand >>= 1;
      ++exponent;
    }
  }
  if (exponent > kMaxExponent) return std::nullopt;
  if (exponent < kMinExponent) return Real();
  Real result;
  result.significand_ = significand;
  result.exponent_ = exponent;
  result.negative_ = negative;
  return result;
}

StatementReal operator+(StatementReal a, Real b) { return {a.where_, Sum(a.value_, b, a.where_)}; }

StatementReal operator-(StatementReal a, Real b) {
  return {a.where_, Sum(a.value_, Negated(b), a.where_)};
}

StatementReal operator*(StatementReal a, Real b) {
  const Real& x = a.value_;
  if (x.IsZero() || b.IsZero()) return {a.where_, Real()};
  const u128 product = u128{x.Significand()} * b.Significand();
  return {a.where_, Checked(Real::Rounded(x.IsNegative() != b.IsNegative(), product,
                                          LowExponent(x) + LowExponent(b)),
                            a.where_)};
}

StatementReal operator/(StatementReal a, Real b) {
  const Real& x = a.value_;
  if (b.IsZero()) RaiseRunError(kDivisionByZero, a.where_);
  if (x.IsZero()) return {a.where_, Real()};
  // 64 extra bits give a quotient of at least 64 bits, well past the 41 rounding looks at.
  constexpr int kExtra = 64;
  const u128 dividend = u128{x.Significand()} << kExtra;
  const u128 quotient = dividend / b.Significand();
  const bool inexact = dividend % b.Significand() != 0;
  return {a.where_, Checked(Real::Rounded(x.IsNegative() != b.IsNegative(), quotient,
                                          LowExponent(x) - LowExponent(b) - kExtra, inexact),
                            a.where_)};
}

}  // namespace korvadel

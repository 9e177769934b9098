/*
 * Checks Real against expected significands and exponents, from the integer conversion and Rounded
 * through the four operators to the two run errors. Computed starts each tested expression with a
 * fixed location, and its result turns back into a Real for comparison. Exact builds values
 * through Rounded itself, so the operator tests lean on the Rounded tests above them.
 */
#include "real.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "real_test_support.h"
#include "run_failure.h"

namespace korvadel {
namespace {

using u128 = unsigned __int128;
// The smallest normalized significand, shared by the powers of two. kTwo40 is one past the largest
// and, being 41 bits wide, makes Rounded drop one bit.
constexpr std::uint64_t kTwo39 = std::uint64_t{1} << 39;
constexpr std::uint64_t kTwo40 = std::uint64_t{1} << 40;

TEST(RealTest, IntegersAreExact) {
  struct Case {
    std::int32_t value;
    std::uint64_t significand;
    int exponent;
  };
  // 5 is 101 in binary, 3 bits wide, so it is shifted left by 37 and its leading bit has exponent
  // 2. The minimum has magnitude 2^31, which no int32_t holds; the constructor widens before
  // taking the absolute value.
  const std::vector<Case> cases = {
      {1, kTwo39, 0},
      {-1, kTwo39, 0},
      {5, 5 * (kTwo39 >> 2), 2},
      {std::numeric_limits<std::int32_t>::max(), ((std::uint64_t{1} << 31) - 1) << 9, 30},
      {std::numeric_limits<std::int32_t>::min(), kTwo39, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Real real(c.value);
    EXPECT_EQ(real.Significand(), c.significand);
    EXPECT_EQ(real.Exponent(), c.exponent);
    EXPECT_EQ(real.IsNegative(), c.value < 0);
  }
  EXPECT_TRUE(Real(0).IsZero());
  // Equality compares all fields, so this also holds zero to the default exponent and sign.
  EXPECT_EQ(Real(0), Real());
}

TEST(RealTest, RoundedGoesToNearestWithTiesToEven) {
  struct Case {
    u128 magnitude;
    bool inexact;
    std::uint64_t significand;  // expected, with the leading bit at exponent 40 unless carried
    int exponent;
  };
  // With exponent2 0 the expected exponent is the width less one, plus any carry. For 2^40 + 3 one
  // bit is dropped: 2^39 + 1 is kept, the rest equals half, and the odd significand goes up to
  // 2^39 + 2.
  const std::vector<Case> cases = {
      {kTwo40 + 1, false, kTwo39, 40},          // tie, even below
      {kTwo40 + 3, false, kTwo39 + 2, 40},      // tie, even above
      {kTwo40 + 1, true, kTwo39 + 1, 40},       // just over the tie
      {kTwo40, true, kTwo39, 40},               // just over an exact value
      {2 * kTwo40 + 2, false, kTwo39, 41},      // two dropped bits, tie
      {2 * kTwo40 + 1, true, kTwo39, 41},       // below the tie even with sticky
      {2 * kTwo40 + 3, false, kTwo39 + 1, 41},  // above the tie
      {2 * kTwo40 - 1, false, kTwo39, 41},      // tie rounds up and carries into the exponent
      {u128{1} << 100, true, kTwo39, 100},
      {(u128{1} << 100) - 1, false, kTwo39, 100},
  };
  for (const Case& c : cases) {
    // Streams have no operator for a 128-bit integer, so the trace shows the low 64 bits: 2^100
    // appears as 0.
    SCOPED_TRACE(static_cast<std::uint64_t>(c.magnitude));
    const auto real = Real::Rounded(true, c.magnitude, 0, c.inexact);
    ASSERT_TRUE(real.has_value());
    EXPECT_EQ(real->Significand(), c.significand);
    EXPECT_EQ(real->Exponent(), c.exponent);
    EXPECT_TRUE(real->IsNegative());
  }
}

TEST(RealTest, RoundedChecksTheRangeAfterRounding) {
  EXPECT_EQ(Real::Rounded(false, kTwo40 - 1, 87), Largest());
  EXPECT_EQ(Real::Rounded(false, 1, 127), std::nullopt);
  // Halfway between the largest real and 2^127 rounds up, out of range.
  EXPECT_EQ(Real::Rounded(false, 2 * kTwo40 - 1, 86), std::nullopt);
  // Two bits are dropped here: 2^40 - 1 is kept and the rest, 1, is below the half, 2.
  EXPECT_EQ(Real::Rounded(false, 4 * kTwo40 - 3, 85), Largest());

  EXPECT_EQ(Real::Rounded(false, 1, -128), Smallest());
  // A negative result that underflows gives plain zero, without its sign.
  EXPECT_EQ(Real::Rounded(true, 1, -129), Real());
  // Just below the smallest real, but it rounds to it.
  EXPECT_EQ(Real::Rounded(false, 2 * kTwo40 - 1, -169), Smallest());
  // Also a tie, but the kept 2^40 - 2 is even, so nothing carries, the exponent stays at -129 and
  // the result is 0.
  EXPECT_EQ(Real::Rounded(false, 2 * kTwo40 - 3, -169), Real());
  EXPECT_EQ(Real::Rounded(true, 0, 5), Real());
}

TEST(RealTest, OperationsRoundTheExactResultOnce) {
  const Real one = 1;
  // The ulp here is 2^61, and 1 lies 100 binary places down, past the 80 guard bits, so Sum
  // returns the larger operand untouched.
  const Real big = Exact(false, 1, 100);
  struct Case {
    const char* name;
    Real result;
    Real expected;
  };
  // Just under a power of two the ulp is half as large, so the cases around 1 use 2^-40 as half an
  // ulp upwards and 2^-41 downwards. 1 / 3 is 2^41 / 3 * 2^-41, and 733007751850.67 rounds to
  // 733007751851. The product just below the smallest is (2^79 - 2) * 2^-207, which rounds up to
  // 2^-128.
  const std::vector<Case> cases = {
      {"1 + half ulp ties to even", Computed(one) + Exact(false, 1, -40), one},
      {"1 + just over half ulp", Computed(one) + Exact(false, kTwo39 + 1, -79),
       Exact(false, kTwo39 + 1, -39)},
      {"1 + just under half ulp", Computed(one) + Exact(false, kTwo40 - 1, -80), one},
      {"1 - half of the lower ulp ties to even", Computed(one) - Exact(false, 1, -41), one},
      {"1 - just over half of the lower ulp", Computed(one) - Exact(false, kTwo39 + 1, -80),
       Exact(false, kTwo40 - 1, -40)},
      {"-1 + just over half of the lower ulp", Computed(-1) + Exact(false, kTwo39 + 1, -80),
       Exact(true, kTwo40 - 1, -40)},
      {"far below, added", Computed(big) + one, big},
      {"far below, subtracted across a power of two", Computed(big) - one, big},
      {"far below, away from zero", Computed(-1) * big - Exact(false, 1, -100),
       Exact(true, 1, 100)},
      {"far below, subtracted from an odd significand", Computed(big) + Exact(false, 1, 61) - one,
       Exact(false, kTwo39 + 1, 61)},
      {"far above", Computed(Exact(false, 3, -90)) - big, Exact(true, 1, 100)},
      {"difference changes sign", Computed(3) - Real(5), Real(-2)},
      {"x - x", Computed(5) - Real(5), Real()},
      {"-x + x", Computed(-5) + Real(5), Real()},
      {"0 - x", Computed(0) - Real(7), Real(-7)},
      {"product tie to even below", Computed(1048577) * Real(1048577),
       Exact(false, 1099513724928, 0)},
      {"product tie to even above", Computed(1048577) * Real(1048579),
       Exact(false, 1099515822084, 0)},
      {"product sign", Computed(-3) * Real(4), Real(-12)},
      {"product with zero", Computed(-5) * Real(0), Real()},
      {"1 / 3", Computed(1) / Real(3), Exact(false, 733007751851, -41)},
      {"-2 / 3", Computed(-2) / Real(3), Exact(true, 733007751851, -40)},
      {"1 / 10", Computed(1) / Real(10), Exact(false, 879609302221, -43)},
      // The quotient's bits stop exactly at a tie; only the remainder shows it lies above.
      {"quotient just over a tie", Computed(Exact(false, kTwo39, 0)) / Exact(false, kTwo40 - 1, 0),
       Exact(false, kTwo39 + 1, -40)},
      {"0 / -5", Computed(0) / Real(-5), Real()},
      {"-6 / -4", Computed(-6) / Real(-4), Exact(false, 3, -1)},
      {"product below the smallest", Computed(Smallest()) * Smallest(), Real()},
      {"quotient below the smallest", Computed(-1) * Smallest() / Real(2), Real()},
      {"product just below the smallest rounds up to it",
       Computed(Exact(false, kTwo40 - 2, -40)) * Exact(false, kTwo39 + 1, -167), Smallest()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, c.expected);
  }
}

TEST(RealTest, OverflowIsRunError205) {
  const Real largest = Largest();
  const Real halfUlp = Exact(false, 1, 86);
  const Real quarterUlp = Exact(false, 1, 85);
  // Rounding decides: a quarter ulp more stays, half an ulp more rounds up past the largest.
  EXPECT_EQ(Computed(largest) + quarterUlp, largest);
  EXPECT_EQ(Computed(0) - largest - quarterUlp, Real(Computed(-1) * largest));

  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and the arithmetic runs inside the
    // try block below.
    Real (*compute)(Real largest, Real halfUlp);
  };
  const std::vector<Case> cases = {
      {"sum", [](Real x, Real) -> Real { return Computed(x) + x; }},
      {"product", [](Real x, Real) -> Real { return Computed(x) * 2; }},
      {"quotient", [](Real x, Real) -> Real { return Computed(x) / Exact(false, 1, -1); }},
      {"sum tie", [](Real x, Real h) -> Real { return Computed(x) + h; }},
      {"negative difference tie", [](Real x, Real h) -> Real { return Computed(0) - x - h; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      (void)c.compute(largest, halfUlp);
      ADD_FAILURE() << "no failure";
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.number, kFloatingPointOverflow);
    }
  }
}

TEST(RealTest, DivisionByZeroIsRunError200) {
  // The divisor is tested before the dividend, so 0 / 0 raises the same error as 5 / 0 instead of
  // giving 0.
  for (const std::int32_t dividend : {5, 0, -5}) {
    SCOPED_TRACE(dividend);
    try {
      (void)(Computed(dividend) / Real(0));
      ADD_FAILURE() << "no failure";
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.number, kDivisionByZero);
    }
  }
}

}  // namespace
}  // namespace korvadel

/*
 * Checks the reading and printing of integers and reals at the edges of their ranges, lengths and
 * roundings. The tables put the token, value or name in SCOPED_TRACE, so a failed check tells its
 * row. Expected reals are mostly built from a sign, an integer and a power of two, or by
 * arithmetic on small integers, which keeps them independent of the reader. The chain tests at the
 * end run reading, arithmetic and printing together.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "real_test_support.h"
#include "run_failure.h"

namespace korvadel {
namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
// A 40-bit significand makes the reals from 2^39 to 2^40 whole numbers one apart, and those from
// 2^40 to 2^41 two apart. The halfway cases below use both spacings.
constexpr std::uint64_t kTwo39 = std::uint64_t{1} << 39;
constexpr std::uint64_t kTwo40 = std::uint64_t{1} << 40;

// For tokens expected to be valid: value() throws std::bad_optional_access on a rejected one,
// which fails the test.
Real Parsed(const std::string& token) { return ParseRealToken(token).value(); }

TEST(ParseIntTokenTest, ReadsDecimalAndHexadecimalForms) {
  struct Case {
    std::string token;
    std::optional<std::int32_t> expected;
  };
  // The range check is on the magnitude, before the sign: -2147483648 is refused though it fits in
  // 32 bits, while -$80000000 passes the hexadecimal limit and negates to itself. Negation wraps,
  // so -$FFFFFFFF is 1. The length cut comes before parsing: 31 zeros and 12 make 33 characters,
  // so the 2 is dropped and the rest reads as 1.
  const std::vector<Case> cases = {
      {"0", 0},
      {"+7", 7},
      {"-7", -7},
      {"007", 7},
      {"2147483647", kIntMax},
      {"-2147483647", -kIntMax},
      {"$ff", 255},
      {"$Ff", 255},
      {"-$FF", -255},
      {"+$10", 16},
      {"$7FFFFFFF", kIntMax},
      {"$FFFFFFFF", -1},
      {"$80000000", kIntMin},
      {"-$1", -1},
      {"-$FFFFFFFF", 1},
      {"-$80000000", kIntMin},
      {"$00000000000000000000000000000A", 10},
      {std::string(31, '0') + "1", 1},
      // Only the first 32 characters count.
      {std::string(32, '0') + "abc", 0},
      {std::string(32, '0') + "1", 0},
      {std::string(30, '0') + "12", 12},
      {std::string(31, '0') + "12", 1},
      {"2147483648", std::nullopt},
      {"-2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$100000000", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"-$", std::nullopt},
      {"$-1", std::nullopt},
      {"--1", std::nullopt},
      {"12abc", std::nullopt},
      {"1.5", std::nullopt},
      {"$G", std::nullopt},
      {"1E3", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(ParseIntToken(c.token), c.expected);
  }
}

TEST(ParseRealTokenTest, AcceptsTheWrittenForms) {
  const Real half = Exact(false, 1, -1);
  const Real tenth = Computed(1) / Real(10);
  struct Case {
    std::string token;
    std::optional<Real> expected;
  };
  // A lone point reads as 0, so .E5 is valid while E5 is not. In the last row the 64-character cut
  // drops the 3 of E123, leaving exponent 12 and a power of 12 - 59 = -47, which is in range.
  const std::vector<Case> cases = {
      {"5", Real(5)},
      {"5.", Real(5)},
      {".5", half},
      {"-.5", Computed(-1) * half},
      {"+1.25", Exact(false, 5, -2)},
      {".", Real()},
      {"-.", Real()},
      {"-0.0", Real()},
      {".E5", Real()},
      {"1e2", Real(100)},
      {"1E+2", Real(100)},
      {"1E$A", Computed(100000) * Real(100000)},
      {"1E-$1", tenth},
      {"1E$FFFFFFFF", tenth},  // the exponent reads like an integer token: $FFFFFFFF is -1
      {"100E-2", Real(1)},
      {"1E63", std::nullopt},  // a valid exponent, but far beyond the largest
      {"1E64", std::nullopt},
      {"1E-64", std::nullopt},
      {"1E" + std::string(40, '9'), std::nullopt},
      {"1E-" + std::string(40, '9'), std::nullopt},
      {"1E-" + std::string(40, '0') + "5", Computed(1) / Real(100000)},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"E5", std::nullopt},
      {"e5", std::nullopt},
      {"1E", std::nullopt},
      {"1E+", std::nullopt},
      {"1E$", std::nullopt},
      {"1E1.5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"12abc", std::nullopt},
      {"1E5x", std::nullopt},
      {"$1", std::nullopt},
      {"1,5", std::nullopt},
      {"1 E5", std::nullopt},
      {"--1", std::nullopt},
      // Only the first 64 characters count.
      {"1." + std::string(62, '0') + "x", Real(1)},
      {"1." + std::string(61, '0') + "x", std::nullopt},
      {"1." + std::string(59, '0') + "E123", Computed(1000000) * Real(1000000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    const auto parsed = ParseRealToken(c.token);
    EXPECT_EQ(parsed, c.expected);
    if (parsed) {
      // A zero loses its minus: NearestQuotient returns Real() for a zero numerator before it uses
      // the sign, as for -. and -0.0.
      EXPECT_FALSE(parsed->IsZero() && parsed->IsNegative());
    }
  }
}

TEST(ParseRealTokenTest, LimitsThePowerOfTenAndTheMagnitude) {
  struct Case {
    std::string token;
    std::optional<Real> expected;
  };
  // The limit is on the exponent less the fraction digits, not on the exponent as written: 0.1E39
  // has 39 - 1 = 38 and passes, 1E39 has 39 and fails. The integer ending in 464 is 2^127 - 2^86,
  // exactly halfway between the largest real and 2^127.
  const std::vector<Case> cases = {
      {"0.1E39", Parsed("100000000000000000000000000000000000000")},
      {"1E39", std::nullopt},                // power of ten 39
      {"0.000000000001E-63", std::nullopt},  // power of ten -75
      {"0.00000000001E-63", Real()},         // power of ten -74, far below the smallest
      {"0E38", Real()},
      {"2E38", std::nullopt},
      {"1E-63", Real()},
      {"-1E-63", Real()},
      {"170141183460314489226776631181521715200", Largest()},
      {"170141183460391860479231967448702910463", Largest()},
      {"170141183460391860479231967448702910464", std::nullopt},  // ties up, past the largest
      {"-170141183460391860479231967448702910464", std::nullopt},
      {"3E-39", Exact(false, 561216628735, -167)},
      {"2.9387358770557187E-39", Smallest()},  // just below the smallest, rounds up to it
      {"2.93873587705E-39", Real()},           // further below, rounds under it
      {"1E-39", Real()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(ParseRealToken(c.token), c.expected);
  }
}

TEST(ParseRealTokenTest, RoundsTheExactDecimalOnce) {
  // Both sides round the same exact quotient once, so they must agree.
  struct Quotient {
    std::string token;
    std::int32_t numerator;
    std::int32_t denominator;
  };
  // Each pair equals the fraction the reader forms: -2.5E-3 has digits 25 and power -3 - 1 = -4,
  // hence 25 over 10000.
  const std::vector<Quotient> quotients = {
      {"0.1", 1, 10},
      {"123.456", 123456, 1000},
      {"-2.5E-3", -25, 10000},
      {"1E-9", 1, 1000000000},
      {"3.14159", 314159, 100000},
      {"98.6", 986, 10},
      {"-0.000001E-1", -1, 10000000},
  };
  for (const Quotient& q : quotients) {
    SCOPED_TRACE(q.token);
    EXPECT_EQ(Parsed(q.token), Computed(q.numerator) / Real(q.denominator));
  }

  // Decimal values exactly halfway between two reals, and just off halfway.
  struct Case {
    std::string token;
    Real expected;
  };
  // A tie goes to the even significand: 2^40 + 1 falls to 2^40, and 2^40 + 3 rises to 2^40 + 4. An
  // extra 0.0000000001 is too small for the 44 quotient bits and shows only as a nonzero
  // remainder, which NearestQuotient passes on to break the tie.
  const std::vector<Case> cases = {
      {"1099511627777", Exact(false, kTwo40, 0)},
      {"1099511627779", Exact(false, kTwo40 + 4, 0)},
      {"1099511627777.0000000001", Exact(false, kTwo40 + 2, 0)},
      {"1099511627776.9999999999", Exact(false, kTwo40, 0)},
      {"549755813888.5", Exact(false, kTwo39, 0)},
      {"549755813889.5", Exact(false, kTwo39 + 2, 0)},
      {"-549755813888.50000000001", Exact(true, kTwo39 + 1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(Parsed(c.token), c.expected);
  }
}

TEST(FormatIntTest, RightAlignsMinimalDigits) {
  struct Case {
    std::int32_t value;
    int width;
    std::string expected;
  };
  // A width of 0 or less adds no padding. kIntMin takes all 11 characters of the buffer in
  // FormatInt.
  const std::vector<Case> cases = {
      {0, 0, "0"},
      {42, 5, "   42"},
      {-7, 3, " -7"},
      {123, 2, "123"},
      {-5, -3, "-5"},
      {kIntMax, 11, " 2147483647"},
      {kIntMin, 0, "-2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatInt(c.value, c.width), c.expected);
  }
}

TEST(FormatFixedTest, RoundsTheExactValueHalfUp) {
  struct Case {
    const char* name;
    Real value;
    int width;
    int decimals;
    std::string expected;
  };
  // 1/8 with two decimals has digits 125 and exp10 -3, so pointShift is -1 and keep is 2; the next
  // digit, 5, raises 12 to 13, which is padded to 013 and printed as 0.13. The sign comes from the
  // value, not from the rounded digits, so -1/300 prints -0.00.
  const std::vector<Case> cases = {
      {"tie", Exact(false, 1, -3), 0, 2, "0.13"},
      {"negative tie", Exact(true, 1, -3), 0, 2, "-0.13"},
      {"tie, one more digit", Exact(false, 15, -4), 0, 2, "0.94"},
      {"below a tie", Exact(false, 15, -4), 0, 1, "0.9"},
      {"tie to an integer", Exact(false, 19, -1), 0, 0, "10"},
      {"negative decimals count as none", Exact(false, 19, -1), 0, -3, "10"},
      {"carry through nines", Exact(false, 319, -5), 0, 1, "10.0"},
      {"carry adds a digit", Exact(false, 199, -1), 0, 0, "100"},
      {"carry from below 1", Exact(false, 31, -5), 0, 1, "1.0"},
      {"padded", Real(5), 9, 2, "     5.00"},
      {"padded two digits", Real(42), 9, 2, "    42.00"},
      {"exactly fills", Real(-32768), 9, 2, "-32768.00"},
      {"never cut", Real(100), 5, 2, "100.00"},
      {"zero", Real(), 5, 0, "    0"},
      {"zero from a negative quotient", Computed(0) / Real(-5), 0, 2, "0.00"},
      {"negative rounding to zero keeps its sign", Computed(-1) / Real(300), 0, 2, "-0.00"},
      {"1/3", Computed(1) / Real(3), 0, 2, "0.33"},
      {"2/3", Computed(2) / Real(3), 0, 2, "0.67"},
      {"7/2", Computed(7) / Real(2), 0, 2, "3.50"},
      // Twelve significant digits are kept, only eleven may print nonzero.
      {"twelfth digit prints 0", Parsed("123456789012"), 0, 2, "123456789010.00"},
      {"rounded past eleven digits", Exact(false, 199999999999, -1), 0, 0, "100000000000"},
      // 2 - 2^-39 is 1.99999999999818...: the 13th digit is cut before rounding at the 12th.
      {"cut before rounding", Exact(false, kTwo40 - 1, -39), 0, 11, "1.99999999990"},
      {"rounded at the 11th digit", Exact(false, kTwo40 - 1, -39), 0, 10, "2.0000000000"},
      {"nearest 1E30", Parsed("1E30"), 0, 2, "999999999990000000000000000000.00"},
      {"2^100", Exact(false, 1, 100), 0, 0, "1267650600200000000000000000000"},
      {"largest", Largest(), 0, 0, "170141183460000000000000000000000000000"},
      {"smallest, hidden", Smallest(), 0, 2, "0.00"},
      {"smallest, rounded at a kept digit", Smallest(), 0, 45,
       "0." + std::string(38, '0') + "2938736"},
      {"smallest, past the kept digits", Smallest(), 0, 60,
       "0." + std::string(38, '0') + "29387358770" + std::string(11, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected);
  }
}

// Celsius from Fahrenheit as the conversion program computes it, one rounding per operation.
Real Celsius(Real fahrenheit) { return (Computed(fahrenheit) - 32) * 5 / 9; }

TEST(ChainTest, FahrenheitToCelsius) {
  struct Case {
    std::string fahrenheit;
    std::string celsius;
  };
  // 31.995 comes to about -0.0028 and prints -0.00, while 32 gives zero and no sign. -40.00 has
  // six characters and overruns the width of 5.
  const std::vector<Case> cases = {
      {"212", "100.00"}, {"32", " 0.00"}, {"50", "10.00"}, {"-40", "-40.00"},   {"0", "-17.78"},
      {"98.6", "37.00"}, {"33", " 0.56"}, {"31", "-0.56"}, {"31.995", "-0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fahrenheit);
    EXPECT_EQ(FormatFixed(Celsius(Parsed(c.fahrenheit)), 5, 2), c.celsius);
  }
}

TEST(ChainTest, RunErrors) {
  // 1E38 can be read, 38 being the highest power allowed. Multiplying by 5 then passes the largest
  // real, about 1.7E38, before the division by 9 could bring it back in range.
  try {
    (void)Celsius(Parsed("1E38"));
    ADD_FAILURE() << "no overflow";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.number, kFloatingPointOverflow);
  }
  // Zero over zero counts as a division by zero too.
  for (const char* dividend : {"5", "0"}) {
    SCOPED_TRACE(dividend);
    try {
      (void)(Computed(Parsed(dividend)) / Parsed("0"));
      ADD_FAILURE() << "no failure";
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.number, kDivisionByZero);
    }
  }
}

}  // namespace
}  // namespace korvadel

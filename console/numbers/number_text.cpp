#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "big_unsigned.h"

namespace korvadel {
namespace {

constexpr int kMaxRealExponent = 63;
constexpr int kMinPowerOfTen = -74;
constexpr int kMaxPowerOfTen = 38;
constexpr std::size_t kKeptDigits = 12;   // of the exact value, before rounding
constexpr std::size_t kShownDigits = 11;  // significant digits that may print nonzero

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool TakeSign(std::string_view& text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  return negative;
}

std::size_t DigitRun(std::string_view text) {
  return static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), IsDigit) -
                                  text.begin());
}

// The integer form without the length cut, shared by integer tokens and real exponents.
std::optional<std::int32_t> ParseIntText(std::string_view text) {
  const bool negative = TakeSign(text);
  const bool hex = !text.empty() && text[0] == '$';
  if (hex) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  const std::uint64_t limit = hex ? 0xFFFFFFFFu : 0x7FFFFFFFu;
  std::uint64_t magnitude = 0;
  for (const char c : text) {
    const int digit = hex ? HexDigit(c) : (IsDigit(c) ? c - '0' : -1);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    // Checked each step, so a long run of digits cannot overflow the accumulator.
    if (magnitude > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(magnitude);
  if (negative) bits = 0u - bits;  // wraps, as a 32-bit negation does
  return static_cast<std::int32_t>(bits);
}

// The Real nearest numerator / denominator, or empty beyond the largest real.
std::optional<Real> NearestQuotient(bool negative, BigUnsigned numerator, BigUnsigned denominator) {
  if (numerator.IsZero()) return Real();
  // Scale so the quotient has 43 or 44 bits: the 40 kept, a half-ulp bit and spares, with the
  // remainder as the sticky bit.
  constexpr int kQuotientBits = 44;
  const int scale = kQuotientBits - 1 - (numerator.BitLength() - denominator.BitLength());
  if (scale > 0) {
    numerator.ShiftLeft(scale);
  } else {
    denominator.ShiftLeft(-scale);
  }
  std::uint64_t quotient = 0;
  for (int bit = kQuotientBits - 1; bit >= 0; --bit) {
    BigUnsigned step = denominator;
    step.ShiftLeft(bit);
    if (numerator >= step) {
      numerator.Subtract(step);
      quotient |= std::uint64_t{1} << bit;
    }
  }
  return Real::Rounded(negative, quotient, -scale, !numerator.IsZero());
}

std::string PadLeft(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

// Adds one to a string of decimal digits (empty counts as 0).
void Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<std::int32_t> ParseIntToken(std::string_view token) {
  return ParseIntText(token.substr(0, kIntTokenLimit));
}

std::optional<Real> ParseRealToken(std::string_view token) {
  std::string_view text = token.substr(0, kRealTokenLimit);
  const bool negative = TakeSign(text);

  const std::size_t wholeCount = DigitRun(text);
  std::string digits(text.substr(0, wholeCount));
  text.remove_prefix(wholeCount);
  int fractionCount = 0;
  const bool point = !text.empty() && text[0] == '.';
  if (point) {
    text.remove_prefix(1);
    const std::size_t run = DigitRun(text);
    digits.append(text.substr(0, run));
    text.remove_prefix(run);
    fractionCount = static_cast<int>(run);
  }
  if (wholeCount == 0 && !point) return std::nullopt;

  int exponent = 0;
  if (!text.empty() && (text[0] == 'E' || text[0] == 'e')) {
    const auto written = ParseIntText(text.substr(1));
    if (!written || *written < -kMaxRealExponent || *written > kMaxRealExponent) {
      return std::nullopt;
    }
    exponent = *written;
  } else if (!text.empty()) {
    return std::nullopt;
  }

  const int power = exponent - fractionCount;
  if (power < kMinPowerOfTen || power > kMaxPowerOfTen) return std::nullopt;
  // value == digits * 10^power
  BigUnsigned numerator = BigUnsigned::FromDecimal(digits);
  BigUnsigned denominator(1);
  BigUnsigned& scaled = power > 0 ? numerator : denominator;
  for (int i = 0; i < std::abs(power); ++i) scaled.MultiplyAdd(10);
  return NearestQuotient(negative, std::move(numerator), std::move(denominator));
}

std::string FormatInt(std::int32_t value, int width) {
  char digits[11];  // "-2147483648"
  char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  return PadLeft(std::string(digits, end), width);
}

std::string FormatFixed(Real value, int width, int decimals) {
  const std::size_t shown = static_cast<std::size_t>(std::max(decimals, 0));

  // value == digits * 10^exp10, exactly: s * 2^-n is s * 5^n / 10^n.
  std::string digits = "0";
  int exp10 = 0;
  if (!value.IsZero()) {
    BigUnsigned exact(value.Significand());
    const int exp2 = value.Exponent() - (Real::kSignificandBits - 1);
    if (exp2 >= 0) {
      exact.ShiftLeft(exp2);
    } else {
      for (int i = 0; i < -exp2; ++i) exact.MultiplyAdd(5);
      exp10 = exp2;
    }
    digits = exact.ToDecimal();
  }

  // Cut, not rounded, to the kept digits.
  if (digits.size() > kKeptDigits) {
    exp10 += static_cast<int>(digits.size() - kKeptDigits);
    digits.resize(kKeptDigits);
  }

  // `units` counts 10^-shown: the value rounded half up at the last decimal shown.
  std::string units;
  const long long pointShift = exp10 + static_cast<long long>(shown);
  if (pointShift >= 0) {
    units = digits + std::string(static_cast<std::size_t>(pointShift), '0');
  } else {
    const long long keep = static_cast<long long>(digits.size()) + pointShift;
    const char next = keep >= 0 ? digits[static_cast<std::size_t>(keep)] : '0';
    if (keep > 0) units = digits.substr(0, static_cast<std::size_t>(keep));
    if (next >= '5') Increment(units);
  }

  units.erase(0, std::min(units.find_first_not_of('0'), units.size()));
  for (std::size_t i = kShownDigits; i < units.size(); ++i) units[i] = '0';
  if (units.size() < shown + 1) units.insert(0, shown + 1 - units.size(), '0');

  std::string text = value.IsNegative() ? "-" : "";
  text.append(units, 0, units.size() - shown);
  if (shown > 0) {
    text.push_back('.');
    text.append(units, units.size() - shown, shown);
  }
  return PadLeft(std::move(text), width);
}

}  // namespace korvadel

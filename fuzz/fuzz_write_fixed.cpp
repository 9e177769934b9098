// Any real, width and count of decimals: the text has the fixed form, is padded to the width
// and never cut, and reads back as the value rounded to the decimals shown, within what the
// twelve significant digits leave.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "number_text.h"
#include "real.h"

using korvadel::Real;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t bits;
  std::memcpy(&bits, data, sizeof bits);
  const int width = size > 8 ? data[8] % 48 : 0;
  const int decimals = size > 9 ? data[9] % 24 : 2;
  const bool negative = bits >> 63;
  const int exponent = static_cast<int>((bits >> 40) & 0xFF) - 128;  // -128..127
  const std::uint64_t significand =
      (bits & ((std::uint64_t{1} << 39) - 1)) | (std::uint64_t{1} << 39);
  const auto value = Real::Rounded(negative, significand, exponent - 39);
  if (!value) return 0;  // beyond the largest real: no such value

  const std::string text = korvadel::FormatFixed(*value, width, decimals);
  const std::regex form(decimals > 0 ? " *-?[0-9]+\\.[0-9]{" + std::to_string(decimals) + "}"
                                     : std::string(" *-?[0-9]+"));
  if (!std::regex_match(text, form)) std::abort();
  const std::size_t start = text.find_first_not_of(' ');
  if (text.size() < static_cast<std::size_t>(width)) std::abort();
  if (start > 0 && text.size() != static_cast<std::size_t>(width)) std::abort();
  if ((text[start] == '-') != value->IsNegative()) std::abort();

  const long double exact =
      std::ldexp(static_cast<long double>(value->Significand()), value->Exponent() - 39) *
      (negative ? -1 : 1);
  const long double shown = std::strtold(text.c_str() + start, nullptr);
  // Half a unit of the last decimal from rounding, and what is lost past 11 significant digits.
  const long double allowed =
      std::pow(10.0L, -decimals) / 2 + std::fabs(exact) * 1e-10L + std::fabs(exact) * 1e-18L;
  if (std::fabs(shown - exact) > allowed * (1 + 1e-12L)) std::abort();
  return 0;
}

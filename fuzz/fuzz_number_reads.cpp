// Any typed line read as a number: the read either yields a value the reading rules accept, or
// ends the run with error 106 and nothing else. The rules are checked here a second way: the form
// by regular expressions, the value in wide integers or long double.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "console.h"
#include "scripted_device.h"

using namespace korvadel;

namespace {

enum class Kind : std::uint8_t { kInt, kReal };

struct Outcome {
  int exitCode;
  std::string token;  // as the console saw it: the line editor has had its say
  std::uint16_t intValue = 0;
  Real realValue;
};

Outcome Read(Kind kind, const std::string& line) {
  ScriptedDevice device;
  device.Type(line + "\r");
  Console console(device, "/fuzz");
  Outcome outcome{};
  outcome.exitCode = console.Run([&](Console& c) {
    if (kind == Kind::kInt) {
      outcome.intValue = c.ReadInt(At(0x0001));
    } else {
      outcome.realValue = c.ReadReal(At(0x0002));
    }
    c.CloseConsole();
  });
  // The typed line as the editor kept it, then its first token. BS and DEL are Backspace; the
  // five codes Windows-1252 leaves undefined cannot be typed.
  std::string kept;
  for (const char ch : line) {
    const auto code = static_cast<unsigned char>(ch);
    const bool undefined =
        code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
    if ((code == 0x08 || code == 0x7F) && !kept.empty()) kept.pop_back();
    if (code >= ' ' && code != 0x7F && !undefined && kept.size() < 126) kept.push_back(ch);
  }
  const auto start = kept.find_first_not_of(' ');
  if (start != std::string::npos) {
    outcome.token = kept.substr(start, kept.find(' ', start) - start);
  }
  if (outcome.exitCode == 106 && device.messages.size() != 1) std::abort();
  return outcome;
}

// An integer the rules accept, as its exact value; the magnitude is capped to stay finite.
bool IntegerText(const std::string& text, __int128& value) {
  static const std::regex form("[+-]?([0-9]+|\\$[0-9A-Fa-f]+)");
  if (!std::regex_match(text, form)) return false;
  const bool negative = text[0] == '-';
  const std::size_t digits = text.find_first_not_of("+-$");
  const bool hex = text.find('$') != std::string::npos;
  __int128 magnitude = 0;
  for (std::size_t i = digits; i < text.size(); ++i) {
    magnitude = magnitude * (hex ? 16 : 10) + std::stoi(text.substr(i, 1), nullptr, 16);
    if (magnitude > (__int128{1} << 40)) magnitude = __int128{1} << 40;
  }
  if (magnitude > (hex ? 0xFFFFFFFFll : 0x7FFFFFFFll)) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

void CheckInt(const Outcome& outcome) {
  __int128 expected = 0;
  const bool accepted = IntegerText(outcome.token.substr(0, 32), expected);
  if (outcome.exitCode == 255 && outcome.token.empty())
    return;  // waited for a line that never came
  if (outcome.exitCode != (accepted ? 0 : 106)) std::abort();
  if (accepted && outcome.intValue != static_cast<std::uint16_t>(expected & 0xFFFF)) std::abort();
}

long double ValueOf(const Real& x) {
  const long double magnitude = std::ldexp(static_cast<long double>(x.Significand()),
                                           x.Exponent() - (Real::kSignificandBits - 1));
  return x.IsNegative() ? -magnitude : magnitude;
}

void CheckReal(const Outcome& outcome) {
  static const std::regex form(
      "([+-]?)([0-9]*)(\\.([0-9]*))?([Ee]([+-]?([0-9]+|\\$[0-9A-Fa-f]+)))?");
  const std::string text = outcome.token.substr(0, 64);
  if (outcome.exitCode == 255 && outcome.token.empty()) return;
  std::smatch parts;
  __int128 exponent = 0;
  const bool formOk = std::regex_match(text, parts, form) &&
                      (parts[2].length() > 0 || parts[3].matched) &&
                      (!parts[5].matched || IntegerText(parts[6].str(), exponent));
  const __int128 wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(exponent));
  const long long power = static_cast<long long>(wrapped) - parts[4].length();
  const bool rangeOk = formOk && wrapped >= -63 && wrapped <= 63 && power >= -74 && power <= 38;
  if (!rangeOk) {
    if (outcome.exitCode != 106) std::abort();
    return;
  }
  const std::string digits = parts[2].str() + parts[4].str();
  long double estimate = 0;
  for (const char d : digits) estimate = estimate * 10 + (d - '0');
  estimate *= std::pow(10.0L, static_cast<long double>(power));
  const long double largest = std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
  if (estimate > largest * (1 + 1e-9L)) {
    if (outcome.exitCode != 106) std::abort();
    return;
  }
  if (estimate < largest * (1 - 1e-9L) && outcome.exitCode != 0) std::abort();
  if (outcome.exitCode != 0) return;
  const long double got = std::fabs(ValueOf(outcome.realValue));
  const long double smallest = std::ldexp(1.0L, -128);
  if (estimate < smallest / 2) {
    if (got != 0) std::abort();
  } else if (estimate > smallest * 2 && std::fabs(got - estimate) > estimate * 2e-12L) {
    std::abort();
  }
  if (outcome.realValue.IsNegative() && (parts[1].str() != "-" || got == 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Kind kind = data[0] % 2 == 0 ? Kind::kInt : Kind::kReal;
  std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  // One line, without a break key: Enter and Ctrl+C are the console's business.
  std::erase_if(line, [](char c) { return c == '\r' || c == '\n' || c == '\x03'; });
  const Outcome outcome = Read(kind, line);
  if (kind == Kind::kInt) {
    CheckInt(outcome);
  } else {
    CheckReal(outcome);
  }
  return 0;
}

/*
 * Pads one-digit clock numbers: 7 gives "07", while 12 and 2024 stay unchanged.
 */
#include "two_digits.h"

namespace korvadel {

std::string TwoDigits(ClockWord value) {
  const std::string digits = std::to_string(value);
  return digits.size() == 1 ? '0' + digits : digits;
}

}  // namespace korvadel

#include "clock_date_text.h"

#include <charconv>
#include <iterator>

namespace korvadel {

std::string ClockDateText(const ClockDate& date) {
  std::string text;
  for (const ClockWord field : {date.year, date.month, date.day}) {
    if (!text.empty()) text += '/';
    char digits[5];  // a word has at most five
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), field).ptr);
  }
  return text;
}

}  // namespace korvadel

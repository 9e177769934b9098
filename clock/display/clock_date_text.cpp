#include "clock_date_text.h"

namespace korvadel {

void WriteClockDate(Console& console, const ClockDate& date) {
  console.WriteInt(date.year, 0);
  console.WriteChar('/');
  console.WriteInt(date.month, 0);
  console.WriteChar('/');
  console.WriteInt(date.day, 0);
}

}  // namespace korvadel

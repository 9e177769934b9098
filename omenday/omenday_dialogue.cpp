#include "omenday_dialogue.h"

#include <array>
#include <string>
#include <string_view>

#include "clock_date_text.h"
#include "frame.h"
#include "omenday_frame_texts.h"

namespace korvadel {

namespace {
// Indexed by the day of week, 0 for Sunday.
constexpr std::array<std::string_view, 7> kDayNames = {
    "Irida", "Sanduda", "Angaharuvada", "Badada", "Brahaspathinda", "Sikurada", "Senasurada",
};

struct DayTextsRow {
  std::string_view dayName;
  std::string_view maruDirection;
  std::string_view raahuTime;
  std::string_view subaDirection;
};

// Sunday's row comes last. The east has two spellings, each row keeping its own.
constexpr std::array<DayTextsRow, 7> kDayTexts = {{
    {"Sanduda", "Vayamba (North East)", "7.30 - 9.00 (Valid to AM and PM)", "Uthura (North)"},
    {"Angaharuvada", "Basnahira (West)", "3.00 - 4.30 (Valid to AM and PM)", "Nagenahira (East)"},
    {"Badada", "Niritha (South West)", "12.00 - 1.30 (Valid to AM and PM)", "Uthura (North)"},
    {"Brahaspathinda", "Dakuna (South)", "1.30 - 3.00 (Valid to AM and PM)", "Uthura (North)"},
    {"Sikurada", "Ginikona (South East)", "10.30 - 12.00 (Valid to AM and PM)",
     "Negenahira (East)"},
    {"Senasurada", "Nagenahira (East)", "9.00 - 10.30 (Valid to AM and PM)", "Dakuna (South)"},
    {"Irida", "Uthura (North)", "4.30 - 6.00 (Valid to AM and PM)", "Dakuna (South)"},
}};

// A day of week that no day has, which no clock should give, names no day and selects no row.
std::string_view DayName(ClockWord dayOfWeek) {
  return dayOfWeek < kDayNames.size() ? kDayNames[dayOfWeek] : std::string_view();
}

void ShowDayGuide(Console& console, ClockService& clock) {
  const ClockDate today = clock.GetClockDate();
  const std::string_view dayName = DayName(today.dayOfWeek);
  console.WriteText("Ada dinaya ");
  console.WriteText(dayName);
  console.WriteText(", ");
  console.WriteText(ClockDateText(today));
  console.EndLine();
  console.WriteText(std::string(38, '-'));
  console.EndLine();
  console.WriteBlankLine();

  // The printed name is the key: every row whose name equals it, letter for letter, is taken.
  DayTextsRow selected;
  for (const DayTextsRow& row : kDayTexts) {
    if (row.dayName == dayName) selected = row;
  }

  const std::string rule(63, '=');
  console.WriteText(rule);
  console.EndLine();
  console.WriteText("Maru Sitina Dishaava :      ");
  console.WriteText(selected.maruDirection);
  console.EndLine();
  console.WriteText("Suba Dishaava        :      ");
  console.WriteText(selected.subaDirection);
  console.EndLine();
  console.WriteText("Raahu Kaalaya        :      ");
  console.WriteText(selected.raahuTime);
  console.EndLine();
  console.WriteText(rule);
  console.EndLine();
  console.WriteBlankLine();
}
}  // namespace

void RunOmenday(Console& console, ClockService& clock) {
  const FrameTexts& frame = OmendayFrameTexts();
  ShowBanner(console, frame);
  ShowDayGuide(console, clock);
  ShowFooter(console, frame, frame.exitPrompt);
}

}  // namespace korvadel

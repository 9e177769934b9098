#include "clockset_dialogue.h"

#include <optional>
#include <string>
#include <string_view>

#include "clock_date_text.h"
#include "clock_setting.h"
#include "clockset_frame_texts.h"
#include "code_location.h"
#include "frame.h"

namespace korvadel {

namespace {
constexpr int kNotSetExitCode = 1;
const std::string kAsteriskRule(71, '*');

// The value in decimal, with a "0" in front of a single digit; longer texts are never cut.
std::string TwoDigits(ClockWord value) {
  const std::string digits = std::to_string(value);
  return digits.size() == 1 ? '0' + digits : digits;
}

// A prompt and the number typed after it. A line that is no number fails at the caller's
// statement, so that each prompt has its own error location.
ClockWord AskNumber(Console& console, std::string_view prompt,
                    CodeLocation where = CodeLocation::Current()) {
  console.WriteText(prompt);
  const ClockWord value = console.ReadInt(where);
  console.SkipLine();
  return value;
}
}  // namespace

void RunClockset(Console& console, ClockService& clock) {
  const FrameTexts& frame = ClocksetFrameTexts();
  ShowBanner(console, frame);

  const ClockTime now = clock.GetClockTime();
  const ClockDate today = clock.GetClockDate();
  console.WriteText("Current Time :     ");
  console.WriteText(TwoDigits(now.hour));
  console.WriteChar(':');
  console.WriteText(TwoDigits(now.minute));
  console.WriteChar(':');
  console.WriteText(TwoDigits(now.second));
  console.WriteText(" h");
  console.EndLine();
  console.WriteText("Current Date :     ");
  console.WriteText(ClockDateText(today));
  console.EndLine();
  console.WriteBlankLine();
  console.WriteText(frame.bannerLine3);
  console.EndLine();
  console.WriteBlankLine();

  console.WriteText("Do you want to Set Date/Time (Y/N) ? ");
  const std::string answer = console.ReadText(255);
  console.SkipLine();
  if (answer != "Y" && answer != "y") {
    console.WriteBlankLine();
    console.WriteText("No suggetions.");
    console.EndLine();
    console.WriteBlankLine();
    ShowFooter(console, frame, frame.exitPrompt);
  }

  console.WriteBlankLine();
  console.WriteBlankLine();
  console.WriteText(kAsteriskRule);
  console.EndLine();
  console.WriteText(" New Time  (Clock 24h)");
  console.EndLine();
  ClockSetting setting;
  setting.hour = AskNumber(console, "          Hours   : ");
  setting.minute = AskNumber(console, "          Minutes : ");
  setting.second = AskNumber(console, "          Seconds : ");
  console.WriteBlankLine();
  console.WriteText(kAsteriskRule);
  console.EndLine();
  console.WriteText(" New Date");
  console.EndLine();
  setting.year = AskNumber(console, "          Year    : ");
  setting.month = AskNumber(console, "          Month   : ");
  setting.day = AskNumber(console, "          Date    : ");
  console.WriteText(kAsteriskRule);
  console.EndLine();

  const std::optional<std::string> whyNotSet = SetClock(clock, setting);
  if (!whyNotSet) {
    console.WriteText("Date and Time was Set.");
    console.EndLine();
    console.WriteBlankLine();
    ShowFooter(console, frame, frame.exitPrompt);
  }
  console.WriteText("Date and Time was not Set.");
  console.EndLine();
  console.WriteText(*whyNotSet);
  console.EndLine();
  console.WriteBlankLine();
  ShowFooter(console, frame, frame.exitPrompt, kNotSetExitCode);
}

}  // namespace korvadel

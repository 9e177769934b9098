/*
 * Holds one whole conversation on the console, from banner to footer, around at most one setting
 * of the clock. The six numbers go unchecked into one ClockSetting, and SetClock gets it only
 * after the last is read, so a bad number or a refusal leaves the clock alone. Range checks and
 * their wording belong to SetClock; its rows are printed here as they come, and its result picks
 * the exit code.
 */
#include "clockset_dialogue.h"

#include <string>
#include <string_view>

#include "clock_date_text.h"
#include "clock_setting.h"
#include "clockset_frame_texts.h"
#include "code_location.h"
#include "frame.h"
#include "two_digits.h"

namespace korvadel {

namespace {
constexpr int kNotSetExitCode = 1;
const std::string kAsteriskRule(71, '*');

// A prompt and the number typed after it. A line that is no number fails at the caller's
// statement, so that each prompt has its own error location.
ClockWord AskNumber(Console& console, CodeLocation where, std::string_view prompt) {
  console.WriteText(prompt);
  const ClockWord value = console.ReadInt(where);
  // Drops the rest of the line, so that "268 30" answers Hours with 268 and the 30 is not taken
  // for Minutes.
  console.SkipLine();
  return value;
}
}  // namespace

void RunClockset(Console& console, ClockService& clock, const ClockAuthorisation& authorisation) {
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
  // The whole line has to match: "Yes", " y" and "Y " all count as a refusal.
  if (answer != "Y" && answer != "y") {
    console.WriteBlankLine();
    console.WriteText("No suggetions.");
    console.EndLine();
    console.WriteBlankLine();
    // The run ends inside ShowFooter, with exit code 0, so a refusal does not go on to the prompts
    // below.
    ShowFooter(console, frame, frame.exitPrompt);
  }

  console.WriteBlankLine();
  console.WriteBlankLine();
  console.WriteText(kAsteriskRule);
  console.EndLine();
  console.WriteText(" New Time  (Clock 24h)");
  console.EndLine();
  ClockSetting setting;
  // The offset shows up in the runtime error of a bad number (0046 for Hours), so it has to stay
  // with its prompt.
  setting.hour = AskNumber(console, At(0x0046), "          Hours   : ");
  setting.minute = AskNumber(console, At(0x0047), "          Minutes : ");
  setting.second = AskNumber(console, At(0x0048), "          Seconds : ");
  console.WriteBlankLine();
  console.WriteText(kAsteriskRule);
  console.EndLine();
  console.WriteText(" New Date");
  console.EndLine();
  setting.year = AskNumber(console, At(0x004E), "          Year    : ");
  setting.month = AskNumber(console, At(0x004F), "          Month   : ");
  setting.day = AskNumber(console, At(0x0050), "          Date    : ");
  console.WriteText(kAsteriskRule);
  console.EndLine();

  const ClockSetOutcome outcome = SetClock(clock, setting, authorisation);
  console.WriteText(outcome.set ? "Date and Time was Set." : "Date and Time was not Set.");
  console.EndLine();
  for (const std::string& row : outcome.rows) {
    console.WriteText(row);
    console.EndLine();
  }
  console.WriteBlankLine();
  ShowFooter(console, frame, frame.exitPrompt, outcome.set ? 0 : kNotSetExitCode);
}

}  // namespace korvadel

/*
 * Starts omenday by handing the command line, a constant description of the program and a callback
 * to RunConsoleProgram, whose result becomes the exit code. The callback runs the dialogue on the
 * console it receives, with the clock fetched beforehand.
 */
#include "launch.h"
#include "omenday_dialogue.h"
#include "omenday_icon_mark.h"
#include "program_clock.h"

namespace {
constexpr korvadel::ExitCode kOmendayExitCodes[] = {korvadel::kExitPromptExit};

// The values are matched by position, so their order must follow the fields of ProgramInfo.
constexpr korvadel::ProgramInfo kOmenday{
    "omenday",
    KRV_DESKTOP_ID,
    "shows today's weekday under its Sinhala name",
    "Reads today's date from the system clock and shows the weekday under its\n"
    "Sinhala name in Latin letters with the date, and for that weekday the Maru\n"
    "Sitina Dishaava and Suba Dishaava directions and the Raahu Kaalaya time span.\n"
    "It asks nothing but the final Enter.\n",
    KRV_VERSION,
    kOmendayExitCodes,
    korvadel::kOmendayIconMark};
}  // namespace

int main(int argc, char** argv) {
  korvadel::ClockService& clock = korvadel::ProgramClock();
  return korvadel::RunConsoleProgram(argc, argv, kOmenday, [&clock](korvadel::Console& console) {
    korvadel::RunOmenday(console, clock);
  });
}

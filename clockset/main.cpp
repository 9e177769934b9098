/*
 * Starts clockset as a console program from a shorter description, without icon or desktop id. The
 * dialogue passes RunClockset the console and the clock but no authorisation, so the run relies on
 * the rights it already has.
 */
#include "clockset_dialogue.h"
#include "launch.h"
#include "program_clock.h"

namespace {
// The first two codes both end at the exit prompt; 106 comes from a run-time error that stops the
// dialogue while it reads a number.
constexpr korvadel::ExitCode kClocksetExitCodes[] = {
    {0, "ended at the exit prompt: the clock was set, or not asked to be"},
    {1, "ended at the exit prompt: the clock was not set as asked"},
    {106, "a number that cannot be read; the clock is not touched"},
};

constexpr korvadel::ProgramInfo kClockset{
    "clockset", "shows and sets the system date and time",
    "Shows the local time and date and asks whether to set them. On Y or y it reads\n"
    "hours, minutes and seconds, then year, month and day, checks that they make a\n"
    "time of day and a calendar date, and sets the system clock (this needs the\n"
    "right to set it). It says whether the system took them, and why not. Any\n"
    "other answer is refused.\n",
    "1.0", kClocksetExitCodes};
}  // namespace

int main(int argc, char** argv) {
  korvadel::ClockService& clock = korvadel::ProgramClock();
  return korvadel::RunConsoleProgram(argc, argv, kClockset, [&clock](korvadel::Console& console) {
    korvadel::RunClockset(console, clock);
  });
}

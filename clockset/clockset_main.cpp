/*
 * Starts clockset: main hands the program's description and a callback to RunConsoleProgram, and
 * the callback runs the dialogue on the console it is given. AuthorisationFor translates the
 * console's password agent into the form the clock service takes. Its terminal callbacks hold the
 * console by reference, so an authorisation must not outlive its console.
 */
#include "clockset_dialogue.h"
#include "clockset_icon_mark.h"
#include "launch.h"
#include "program_clock.h"

namespace {
constexpr korvadel::ExitCode kClocksetExitCodes[] = {
    {0, "ended at the exit prompt: the clock was set, or not asked to be"},
    {1, "ended at the exit prompt: the clock was not set as asked, or is not known to be"},
    {106, "a number that cannot be read; the clock is not touched"},
};

constexpr korvadel::ProgramInfo kClockset{
    "clockset",
    KRV_DESKTOP_ID,
    "shows and sets the system date and time",
    "Shows the local time and date and asks whether to set them. On Y or y it reads\n"
    "hours, minutes and seconds, then year, month and day, checks that they make a\n"
    "time of day and a calendar date, and sets the system clock to that moment,\n"
    "through the system's time-date service where it runs (which may ask for an\n"
    "administrator's password). It says whether the system took them, and why not.\n"
    "Any other answer is refused.\n",
    KRV_VERSION,
    kClocksetExitCodes,
    korvadel::kClocksetIconMark};

// Who can answer if the system asks to authorise setting the clock, as the console's device allows.
korvadel::ClockAuthorisation AuthorisationFor(korvadel::Console& console) {
  using Agent = korvadel::ClockAuthorisation::Agent;
  // The kNone case leaves the agent as it is made here.
  korvadel::ClockAuthorisation authorisation;
  authorisation.signalDescriptor = console.SignalDescriptor();
  switch (console.WhichPasswordAgent()) {
    case korvadel::PasswordAgent::kNone:
      break;
    case korvadel::PasswordAgent::kDesktop:
      authorisation.agent = Agent::kDesktop;
      break;
    case korvadel::PasswordAgent::kTerminal:
      authorisation.agent = Agent::kTerminal;
      // Only an agent on the terminal needs the screen out of its way, so the other cases leave
      // both callbacks unset.
      authorisation.suspendScreen = [&console] { console.LendTerminal(); };
      authorisation.resumeScreen = [&console] { console.ReclaimTerminal(); };
      break;
  }
  return authorisation;
}
}  // namespace

int main(int argc, char** argv) {
  korvadel::ClockService& clock = korvadel::ProgramClock();
  // The authorisation is made anew for the console of this run, and lives until RunClockset
  // returns.
  return korvadel::RunConsoleProgram(argc, argv, kClockset, [&clock](korvadel::Console& console) {
    korvadel::RunClockset(console, clock, AuthorisationFor(console));
  });
}

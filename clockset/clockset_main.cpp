#include "clockset_dialogue.h"
#include "launch.h"
#include "program_clock.h"

namespace {
// Who can answer if the system asks to authorise setting the clock, as the console's device allows.
korvadel::ClockAuthorisation AuthorisationFor(korvadel::Console& console) {
  using Agent = korvadel::ClockAuthorisation::Agent;
  korvadel::ClockAuthorisation authorisation;
  switch (console.WhoCanBeAsked()) {
    case korvadel::OutsideAsker::kNobody:
      break;
    case korvadel::OutsideAsker::kDesktopAgent:
      authorisation.agent = Agent::kDesktop;
      break;
    case korvadel::OutsideAsker::kTerminal:
      authorisation.agent = Agent::kTerminal;
      authorisation.suspendScreen = [&console] { console.LendTerminal(); };
      authorisation.resumeScreen = [&console] { console.ReclaimTerminal(); };
      break;
  }
  return authorisation;
}
}  // namespace

int main(int argc, char** argv) {
  static constexpr korvadel::ProgramInfo kClockset{
      "clockset", "shows and sets the system date and time", "1.0",
      "After the exit prompt, 1 also means the clock was not set.\n"};
  korvadel::ClockService& clock = korvadel::ProgramClock();
  return korvadel::RunConsoleProgram(argc, argv, kClockset, [&clock](korvadel::Console& console) {
    korvadel::RunClockset(console, clock, AuthorisationFor(console));
  });
}

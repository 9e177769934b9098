#include <string_view>
#include <vector>

#include "clockset_dialogue.h"
#include "launch.h"
#include "options.h"
#include "program_clock.h"

namespace {
// Who can answer if the system asks to authorise setting the clock. The window's desktop has its
// own authentication agent; the stream has nobody to ask. The terminal gets its text agent once
// the console can hand the terminal back while it asks; until then it asks nobody.
korvadel::ClockAuthorisation AuthorisationFor(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  korvadel::ClockAuthorisation authorisation;
  if (korvadel::ParseOptions(arguments).device == korvadel::DeviceChoice::kWindow) {
    authorisation.agent = korvadel::ClockAuthorisation::Agent::kDesktop;
  }
  return authorisation;
}
}  // namespace

int main(int argc, char** argv) {
  static constexpr korvadel::ProgramInfo kClockset{
      "clockset", "shows and sets the system date and time", "1.0",
      "After the exit prompt, 1 also means the clock was not set.\n"};
  korvadel::ClockService& clock = korvadel::ProgramClock();
  const korvadel::ClockAuthorisation authorisation = AuthorisationFor(argc, argv);
  return korvadel::RunConsoleProgram(argc, argv, kClockset,
                                     [&clock, &authorisation](korvadel::Console& console) {
                                       korvadel::RunClockset(console, clock, authorisation);
                                     });
}

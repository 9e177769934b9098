#include "clockset_dialogue.h"
#include "launch.h"
#include "program_clock.h"

int main(int argc, char** argv) {
  static constexpr korvadel::ProgramInfo kClockset{
      "clockset", "shows and sets the system date and time", "1.0",
      "After the exit prompt, 1 also means the clock was not set.\n"};
  korvadel::ClockService& clock = korvadel::ProgramClock();
  return korvadel::RunConsoleProgram(argc, argv, kClockset, [&clock](korvadel::Console& console) {
    korvadel::RunClockset(console, clock);
  });
}

#include "launch.h"
#include "omenday_dialogue.h"
#include "program_clock.h"

int main(int argc, char** argv) {
  static constexpr korvadel::ProgramInfo kOmenday{
      "omenday", "today's weekday under its Sinhala name, with its directions and Raahu Kaalaya",
      "1.0"};
  korvadel::ClockService& clock = korvadel::ProgramClock();
  return korvadel::RunConsoleProgram(argc, argv, kOmenday, [&clock](korvadel::Console& console) {
    korvadel::RunOmenday(console, clock);
  });
}

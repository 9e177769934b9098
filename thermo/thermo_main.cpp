#include "launch.h"
#include "thermo_dialogue.h"

int main(int argc, char** argv) {
  static constexpr korvadel::ProgramInfo kThermo{
      "thermo", "converts a temperature from Fahrenheit to Celsius", "1.0"};
  return korvadel::RunConsoleProgram(argc, argv, kThermo, korvadel::RunThermo);
}

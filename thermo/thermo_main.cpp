#include "launch.h"
#include "thermo_dialogue.h"
#include "thermo_icon_mark.h"

namespace {
// The limit for 205 comes from multiplying before dividing: 3.4E37 x 5 is 1.7E38, about the
// largest Real.
constexpr korvadel::ExitCode kThermoExitCodes[] = {
    korvadel::kExitPromptExit,
    korvadel::kUnreadableNumberExit,
    {205, "floating-point overflow: a temperature beyond about 3.4E37"},
};

constexpr korvadel::ProgramInfo kThermo{
    "thermo",
    KRV_DESKTOP_ID,
    "converts a temperature from Fahrenheit to Celsius",
    "Reads a temperature in degrees Fahrenheit and shows it in degrees Celsius with\n"
    "two decimals, worked out as (F - 32) x 5 / 9 in real arithmetic of about 12\n"
    "significant digits. A number is decimal, with an optional sign, point and\n"
    "exponent (1.5E2).\n",
    KRV_VERSION,
    kThermoExitCodes,
    korvadel::kThermoIconMark};
}  // namespace

int main(int argc, char** argv) {
  return korvadel::RunConsoleProgram(argc, argv, kThermo, korvadel::RunThermo);
}

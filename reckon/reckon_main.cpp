/*
 * Hands the command line, a constant description of the calculator and its dialogue function to
 * the shared launcher, whose result becomes the process's exit code.
 */
#include "launch.h"
#include "reckon_dialogue.h"
#include "reckon_icon_mark.h"

namespace {
// The command-line test compares the codes that --help lists with kReckonFacts.exitCodes, order
// included, so a code added here needs its place there too.
constexpr korvadel::ExitCode kReckonExitCodes[] = {
    {0, "ended at the exit prompt, also after a refused choice"},
    korvadel::kUnreadableNumberExit,
    {200, "division by zero"},
};

constexpr korvadel::ProgramInfo kReckon{
    "reckon",
    KRV_DESKTOP_ID,
    "a 16-bit integer calculator",
    "Asks for an operation (A or a adds, M or m subtracts, U or u multiplies, D or d\n"
    "divides), then for two whole numbers, and shows the answer with two decimals.\n"
    "A number is decimal with an optional sign, or hexadecimal after a $, and keeps\n"
    "its low 16 bits; sums, differences and products wrap around in 16 bits, and\n"
    "division is in real arithmetic. Any other choice is refused.\n",
    KRV_VERSION,
    kReckonExitCodes,
    korvadel::kReckonIconMark};
}  // namespace

int main(int argc, char** argv) {
  return korvadel::RunConsoleProgram(argc, argv, kReckon, korvadel::RunReckon);
}

/*
 * Prompts for a Fahrenheit value, converts it in Real arithmetic and prints the Celsius result
 * between two rules.
 */
#include "thermo_dialogue.h"

#include <string>

#include "frame.h"
#include "real.h"
#include "thermo_frame_texts.h"

namespace korvadel {

void RunThermo(Console& console) {
  const FrameTexts& frame = ThermoFrameTexts();
  const std::string rule(50, '=');
  ShowBanner(console, frame);

  console.WriteText("Enter Temperature in Fahrenheit     : ");
  // The offset passed to At shows up in the runtime error text, 0011 for a failed read.
  const Real fahrenheit = console.ReadReal(At(0x0011));
  // Drops what follows the number, such as the F in "212 F", before the exit prompt reads.
  console.SkipLine();

  // Three roundings in this order; 5/9 is never formed on its own.
  const Real celsius = (StatementReal(At(0x0015), fahrenheit) - 32) * 5 / 9;

  console.WriteBlankLine();
  console.WriteText(rule);
  console.EndLine();
  console.WriteText("Temperature in Celcius        : ");
  console.WriteFixed(celsius, 5, 2);
  console.EndLine();
  console.WriteText(rule);
  console.EndLine();
  console.WriteBlankLine();
  ShowFooter(console, frame, frame.exitPrompt);
}

}  // namespace korvadel

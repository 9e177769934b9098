#pragma once

#include "console_input.h"

namespace korvadel {

// One thing the terminal sent: an input for the console, or a press or release of the left mouse
// button, which the device itself turns into a click on the error box's OK.
struct TerminalInput {
  enum class Kind { kInput, kPress, kRelease };
  Kind kind = Kind::kInput;
  ConsoleInput input;  // kInput
  int row = 0;         // kPress, kRelease: the terminal cell, counted from 0
  int column = 0;

  static TerminalInput Of(ConsoleInput input) { return {Kind::kInput, input}; }
  static TerminalInput Character(char32_t c) { return Of(ConsoleInput::Character(c)); }
  static TerminalInput Key(NamedKey key) { return Of(ConsoleInput::Key(key)); }
  static TerminalInput Press(int row, int column) { return {Kind::kPress, {}, row, column}; }
  static TerminalInput Release(int row, int column) { return {Kind::kRelease, {}, row, column}; }
};

}  // namespace korvadel

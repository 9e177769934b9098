#pragma once

#include <string>
#include <utility>

#include "console_input.h"

namespace korvadel {

// One thing the terminal sent: an input for the console, a press or release of the left mouse
// button, which the device itself turns into a click on the error box's OK, or a bracketed
// paste.
struct TerminalInput {
  enum class Kind { kInput, kPress, kRelease, kPaste };
  Kind kind = Kind::kInput;
  ConsoleInput input;  // kInput
  int row = 0;         // kPress, kRelease: the terminal cell, counted from 0
  int column = 0;
  std::string text = {};  // kPaste: the pasted bytes, UTF-8

  static TerminalInput Of(ConsoleInput input) { return {Kind::kInput, input}; }
  static TerminalInput Character(char32_t c) { return Of(ConsoleInput::Character(c)); }
  static TerminalInput Key(NamedKey key) { return Of(ConsoleInput::Key(key)); }
  static TerminalInput Press(int row, int column) { return {Kind::kPress, {}, row, column}; }
  static TerminalInput Release(int row, int column) { return {Kind::kRelease, {}, row, column}; }
  static TerminalInput Paste(std::string text) { return {Kind::kPaste, {}, 0, 0, std::move(text)}; }
};

}  // namespace korvadel

#pragma once

#include <cstdint>

#include "view_key.h"

namespace korvadel {

// One thing the terminal device has to act on: a key for the console, a view key, the window's
// Close (Alt+F4, the terminal going away, SIGHUP, SIGTERM), a break (SIGINT) or a mouse button.
struct TerminalInput {
  enum class Kind { kKey, kView, kClose, kBreak, kPress, kRelease };
  Kind kind = Kind::kKey;
  std::uint8_t key = 0;           // kKey: a Windows-1252 code
  ViewKey view = ViewKey::kHome;  // kView
  int row = 0;                    // kPress, kRelease: the terminal cell, counted from 0
  int column = 0;

  static TerminalInput Key(std::uint8_t code) { return {Kind::kKey, code}; }
  static TerminalInput View(ViewKey which) { return {Kind::kView, 0, which}; }
  static TerminalInput Close() { return {Kind::kClose}; }
  static TerminalInput Break() { return {Kind::kBreak}; }
  static TerminalInput Press(int row, int column) { return {Kind::kPress, 0, {}, row, column}; }
  static TerminalInput Release(int row, int column) { return {Kind::kRelease, 0, {}, row, column}; }
};

}  // namespace korvadel

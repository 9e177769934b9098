#pragma once

#include <cstdint>

namespace korvadel {

// Keys reach the console as Windows-1252 codes; these control codes mean something to it.
// Every other code below 32 is ignored by the line editor.
namespace keys {
constexpr std::uint8_t kCtrlC = 0x03;  // a break key
constexpr std::uint8_t kBackspace = 0x08;
constexpr std::uint8_t kEnter = 0x0D;
}  // namespace keys

// Keys that type no character, as the devices name them.
enum class NamedKey {
  kEnter,
  kKeypadEnter,
  kLinefeed,
  kBackspace,
  kEscape,
  kBreak,  // Ctrl+Break
  kAltF4,
  kCtrlQ,  // a key press; the same byte in a stream is text
  kUp,
  kDown,
  kLeft,
  kRight,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
};

// Shortcut chords and pointer events of a device that has a selection, a clipboard and a zoom,
// as a terminal window has: named as the user makes them, so that their meaning stays the
// console's.
enum class Chord {
  kCtrlShiftC,
  kCtrlInsert,
  kCtrlShiftV,
  kShiftInsert,
  kMiddleButton,
  kCtrlPlus,
  kCtrlEquals,
  kCtrlKeypadPlus,
  kCtrlMinus,
  kCtrlKeypadMinus,
  kCtrlZero,
  kWheelUp,
  kWheelDown,
  kCtrlWheelUp,
  kCtrlWheelDown,
};

// What a device has seen, in the console's own values. A device turns its native input (bytes,
// terminal keys, window events) into these and decides nothing about what they mean: that is the
// console's input policy, one table for every device.
struct ConsoleInput {
  enum class Kind {
    kCharacter,     // a typed character, control characters included
    kKey,           // a key that types no character
    kCloseRequest,  // the window's Close, SIGHUP, SIGTERM, the terminal or the input going away
    kBreakSignal,   // SIGINT
    kBoxOk,         // a click on the error box's OK button
    kResized,       // the device now shows another number of cells
    kViewAt,        // the user put the view elsewhere (a scroll bar): its top left cell
    kChord,         // a shortcut chord or a pointer event: `chord`
    kPasted,        // a character of pasted text: typed, but it never answers the error box
    kAfterEscape,   // a character right after Escape: Escape then it, or Alt with it; a terminal
                    // cannot tell the two apart
  };
  Kind kind = Kind::kCharacter;
  char32_t character = 0;           // kCharacter: a Unicode code point
  NamedKey key = NamedKey::kEnter;  // kKey
  int row = 0;                      // kViewAt
  int column = 0;
  Chord chord = Chord::kCtrlShiftC;  // kChord

  static ConsoleInput Character(char32_t c) { return {Kind::kCharacter, c}; }
  static ConsoleInput Key(NamedKey k) { return {Kind::kKey, 0, k}; }
  static ConsoleInput CloseRequest() { return {Kind::kCloseRequest}; }
  static ConsoleInput BreakSignal() { return {Kind::kBreakSignal}; }
  static ConsoleInput BoxOk() { return {Kind::kBoxOk}; }
  static ConsoleInput Resized() { return {Kind::kResized}; }
  static ConsoleInput ViewAt(int top, int left) {
    return {Kind::kViewAt, 0, NamedKey::kEnter, top, left};
  }
  static ConsoleInput Of(Chord c) { return {Kind::kChord, 0, NamedKey::kEnter, 0, 0, c}; }
  static ConsoleInput Pasted(char32_t c) { return {Kind::kPasted, c}; }
  static ConsoleInput AfterEscape(char32_t c) { return {Kind::kAfterEscape, c}; }
};

}  // namespace korvadel

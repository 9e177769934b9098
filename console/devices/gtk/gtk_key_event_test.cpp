/*
 * Runs single key presses, each a GDK keyval with its modifier state, through TranslateGdkKey and
 * checks the console inputs that come back. No widget, display or input method takes part.
 * Expected and actual lists are both turned into strings by Named and compared as such, so a
 * mismatch prints readable text.
 */
#include "gtk_key_event.h"

#include <gtest/gtest.h>

#include <string>

namespace korvadel {
namespace {

// Each input becomes its kind and number, ended by a semicolon, in order: Ctrl+M gives "char 13;",
// which the kind's word keeps apart from a named key of the same number. An empty list gives an
// empty string.
std::string Named(const std::vector<ConsoleInput>& inputs) {
  std::string named;
  for (const ConsoleInput& input : inputs) {
    switch (input.kind) {
      case ConsoleInput::Kind::kCharacter:
        named += "char " + std::to_string(input.character) + ";";
        break;
      case ConsoleInput::Kind::kKey:
        named += "key " + std::to_string(static_cast<int>(input.key)) + ";";
        break;
      case ConsoleInput::Kind::kChord:
        named += "chord " + std::to_string(static_cast<int>(input.chord)) + ";";
        break;
      default:
        named += "other;";
    }
  }
  return named;
}

// GDK's keyvals as the keyboard gives them: a letter in the case Shift or Caps Lock made, the
// character a key types (Ctrl's control codes come from the letter), the keys GDK names.
TEST(GdkKeyTranslationTest, TurnsGdkKeysIntoTheInputsOfTheSameKeysInEveryWindow) {
  // C++ converts no plain integer to an enum by itself, hence the cast.
  constexpr auto kNone = static_cast<GdkModifierType>(0);
  constexpr auto kCtrlShift = static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK);
  struct Case {
    guint keyval;
    GdkModifierType state;
    // Empty where the press must give the console nothing.
    std::vector<ConsoleInput> inputs;
  };
  // Ctrl+C is 'c' - 'a' + 1 = 3 and Ctrl+[ is 0x5B - 0x40 = 27. Ctrl+Shift+C would also make 3, so
  // its row checks that the chord wins over the control code.
  const std::vector<Case> cases = {
      {GDK_KEY_a, kNone, {ConsoleInput::Character(U'a')}},
      {GDK_KEY_A, GDK_SHIFT_MASK, {ConsoleInput::Character(U'A')}},
      {GDK_KEY_A, GDK_LOCK_MASK, {ConsoleInput::Character(U'A')}},
      {GDK_KEY_eacute, kNone, {ConsoleInput::Character(0xE9)}},
      {GDK_KEY_EuroSign, kNone, {ConsoleInput::Character(0x20AC)}},
      {GDK_KEY_KP_7, kNone, {ConsoleInput::Character(U'7')}},
      {GDK_KEY_Return, kNone, {ConsoleInput::Key(NamedKey::kEnter)}},
      {GDK_KEY_KP_Enter, kNone, {ConsoleInput::Key(NamedKey::kKeypadEnter)}},
      {GDK_KEY_BackSpace, kNone, {ConsoleInput::Key(NamedKey::kBackspace)}},
      {GDK_KEY_c, GDK_CONTROL_MASK, {ConsoleInput::Character(3)}},  // the break key
      {GDK_KEY_m, GDK_CONTROL_MASK, {ConsoleInput::Character(13)}},
      {GDK_KEY_bracketleft, GDK_CONTROL_MASK, {ConsoleInput::Character(27)}},
      {GDK_KEY_1, GDK_CONTROL_MASK, {}},
      {GDK_KEY_C, kCtrlShift, {ConsoleInput::Of(Chord::kCtrlShiftC)}},
      {GDK_KEY_V, kCtrlShift, {ConsoleInput::Of(Chord::kCtrlShiftV)}},
      {GDK_KEY_Insert, GDK_SHIFT_MASK, {ConsoleInput::Of(Chord::kShiftInsert)}},
      {GDK_KEY_plus, kCtrlShift, {ConsoleInput::Of(Chord::kCtrlPlus)}},
      {GDK_KEY_KP_Subtract, GDK_CONTROL_MASK, {ConsoleInput::Of(Chord::kCtrlKeypadMinus)}},
      {GDK_KEY_q, GDK_CONTROL_MASK, {ConsoleInput::Key(NamedKey::kCtrlQ)}},
      {GDK_KEY_F4, GDK_ALT_MASK, {ConsoleInput::Key(NamedKey::kAltF4)}},
      {GDK_KEY_Break, GDK_CONTROL_MASK, {ConsoleInput::Key(NamedKey::kBreak)}},
      {GDK_KEY_a, GDK_ALT_MASK, {}},
      {GDK_KEY_a, GDK_SUPER_MASK, {}},
      {GDK_KEY_Delete, kNone, {}},
      {GDK_KEY_Shift_L, GDK_SHIFT_MASK, {}},
  };
  for (const Case& c : cases) {
    // EXPECT, not ASSERT: a failed row leaves the later ones to run.
    EXPECT_EQ(Named(TranslateGdkKey(c.keyval, c.state)), Named(c.inputs))
        << gdk_keyval_name(c.keyval) << " state " << c.state;
  }
}

}  // namespace
}  // namespace korvadel

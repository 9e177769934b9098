/*
 * Checks the input table in two ways. One test sets inputs of each kind beside the whole meaning
 * expected of them; the other runs every code point through MeaningOf and then, if it types a key,
 * into a line editor that has no room left. The expected meanings are written out here by small
 * helpers, apart from those that build the table, so a changed table entry fails until its row
 * here changes too. The second test ties MeaningOf, LineEditor::Apply and kFullLineStops together:
 * a change to one of them may need a change to the others.
 */
#include "input_policy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "console_input.h"
#include "line_editor.h"

namespace korvadel {
namespace {

using Action = InputMeaning::Action;

// Fields not named keep their defaults, and the comparison takes in all of them, so an expected
// meaning also says that the rest of the input's meaning is empty.
InputMeaning Typed(std::uint8_t key, bool answersBox = false) {
  return {.action = Action::kTypeKey, .key = key, .answersBox = answersBox};
}
InputMeaning Does(Action action) { return {.action = action}; }
InputMeaning Views(ViewKey view) { return {.action = Action::kMoveView, .view = view}; }
// The action stays kNone: such an input puts no key in the line, it only answers the box.
InputMeaning AnswersBoxOnly() { return {.answersBox = true}; }
InputMeaning Pastes(PasteSource source) { return {.action = Action::kPaste, .paste = source}; }
InputMeaning Zooms(ZoomStep step) { return {.action = Action::kZoom, .zoom = step}; }

TEST(InputPolicyTest, EveryInputMeansOneThing) {
  struct Case {
    ConsoleInput input;
    InputMeaning meaning;
  };
  // Braces with nothing in them, as for 0x4E2D, are the default meaning: no action and no answer
  // to the box. The list is kept by hand, so this test covers a new key or chord only once it has
  // a row here.
  const std::vector<Case> cases = {
      // Typed characters: Ctrl+M and Ctrl+J are Enter, Ctrl+H and DEL Backspace, Ctrl+C a break.
      {ConsoleInput::Character('a'), Typed('a')},
      {ConsoleInput::Character(0xE9), Typed(0xE9)},
      {ConsoleInput::Character(0x20AC), Typed(0x80)},  // the euro sign's Windows-1252 code
      {ConsoleInput::Character(0x4E2D), {}},           // none in Windows-1252
      {ConsoleInput::Character(' '), Typed(' ', true)},
      {ConsoleInput::Character('\r'), Typed(keys::kEnter, true)},
      {ConsoleInput::Character('\n'), Typed(keys::kEnter, true)},
      {ConsoleInput::Character(0x08), Typed(keys::kBackspace)},
      {ConsoleInput::Character(0x7F), Typed(keys::kBackspace)},
      {ConsoleInput::Character(0x03), Does(Action::kBreak)},
      {ConsoleInput::Character(0x1A), Typed(0x1A)},  // for the line editor to ignore
      {ConsoleInput::Character(0x1B), AnswersBoxOnly()},
      // Named keys.
      {ConsoleInput::Key(NamedKey::kEnter), Typed(keys::kEnter, true)},
      {ConsoleInput::Key(NamedKey::kKeypadEnter), Typed(keys::kEnter, true)},
      {ConsoleInput::Key(NamedKey::kLinefeed), Typed(keys::kEnter, true)},
      {ConsoleInput::Key(NamedKey::kBackspace), Typed(keys::kBackspace)},
      {ConsoleInput::Key(NamedKey::kEscape), AnswersBoxOnly()},
      {ConsoleInput::Key(NamedKey::kBreak), Does(Action::kBreak)},
      {ConsoleInput::Key(NamedKey::kAltF4), Does(Action::kClose)},
      {ConsoleInput::Key(NamedKey::kCtrlQ), Does(Action::kClose)},
      {ConsoleInput::Character(0x11), Typed(0x11)},  // Ctrl+Q's byte in a stream is text
      {ConsoleInput::Key(NamedKey::kUp), Views(ViewKey::kLineUp)},
      {ConsoleInput::Key(NamedKey::kDown), Views(ViewKey::kLineDown)},
      {ConsoleInput::Key(NamedKey::kLeft), Views(ViewKey::kColumnLeft)},
      {ConsoleInput::Key(NamedKey::kRight), Views(ViewKey::kColumnRight)},
      {ConsoleInput::Key(NamedKey::kPageUp), Views(ViewKey::kPageUp)},
      {ConsoleInput::Key(NamedKey::kPageDown), Views(ViewKey::kPageDown)},
      {ConsoleInput::Key(NamedKey::kHome), Views(ViewKey::kHome)},
      {ConsoleInput::Key(NamedKey::kEnd), Views(ViewKey::kEnd)},
      // Events.
      {ConsoleInput::CloseRequest(), Does(Action::kClose)},
      {ConsoleInput::BreakSignal(), Does(Action::kBreak)},
      {ConsoleInput::BoxOk(), AnswersBoxOnly()},
      {ConsoleInput::Resized(), Does(Action::kRefit)},
      {ConsoleInput::ViewAt(3, 4), Does(Action::kPlaceView)},
      // A terminal window's shortcuts: Ctrl+C stays a break, copy and paste take Shift too.
      {ConsoleInput::Of(Chord::kCtrlShiftC), Does(Action::kCopy)},
      {ConsoleInput::Of(Chord::kCtrlInsert), Does(Action::kCopy)},
      {ConsoleInput::Of(Chord::kCtrlShiftV), Pastes(PasteSource::kClipboard)},
      {ConsoleInput::Of(Chord::kShiftInsert), Pastes(PasteSource::kClipboard)},
      {ConsoleInput::Of(Chord::kMiddleButton), Pastes(PasteSource::kPrimarySelection)},
      {ConsoleInput::Of(Chord::kCtrlPlus), Zooms(ZoomStep::kIn)},
      {ConsoleInput::Of(Chord::kCtrlEquals), Zooms(ZoomStep::kIn)},
      {ConsoleInput::Of(Chord::kCtrlKeypadPlus), Zooms(ZoomStep::kIn)},
      {ConsoleInput::Of(Chord::kCtrlWheelUp), Zooms(ZoomStep::kIn)},
      {ConsoleInput::Of(Chord::kCtrlMinus), Zooms(ZoomStep::kOut)},
      {ConsoleInput::Of(Chord::kCtrlKeypadMinus), Zooms(ZoomStep::kOut)},
      {ConsoleInput::Of(Chord::kCtrlWheelDown), Zooms(ZoomStep::kOut)},
      {ConsoleInput::Of(Chord::kCtrlZero), Zooms(ZoomStep::kBack)},
      {ConsoleInput::Of(Chord::kWheelUp), Views(ViewKey::kScrollUp)},
      {ConsoleInput::Of(Chord::kWheelDown), Views(ViewKey::kScrollDown)},
      // Pasted characters are typed, but neither break nor answer the box.
      {ConsoleInput::Pasted('7'), Typed('7')},
      {ConsoleInput::Pasted(0x20AC), Typed(0x80)},
      {ConsoleInput::Pasted(0x4E2D), {}},
      {ConsoleInput::Pasted('\r'), Typed(keys::kEnter)},
      {ConsoleInput::Pasted(' '), Typed(' ')},
      {ConsoleInput::Pasted(0x03), Typed(0x03)},  // for the line editor to ignore
      {ConsoleInput::Pasted(0x1B), Typed(0x1B)},
      // A character after Escape is Escape, which answers the box, and then that character.
      {ConsoleInput::AfterEscape('1'), Typed('1', true)},
      {ConsoleInput::AfterEscape('\r'), Typed(keys::kEnter, true)},
      {ConsoleInput::AfterEscape(0x03), {Action::kBreak, 0, ViewKey::kHome, true}},
      {ConsoleInput::AfterEscape(0x4E2D), AnswersBoxOnly()},
  };
  for (const Case& c : cases) {
    const InputMeaning meaning = MeaningOf(c.input);
    // A row has no name of its own, so a failure prints the input's fields as numbers; the kind
    // tells which of the others counts. EXPECT lets the remaining rows run after a failure.
    EXPECT_EQ(meaning, c.meaning) << "kind " << static_cast<int>(c.input.kind) << " character "
                                  << static_cast<unsigned>(c.input.character) << " key "
                                  << static_cast<int>(c.input.key) << " chord "
                                  << static_cast<int>(c.input.chord);
  }
}

// Of every character typed, only the stops change anything on a line that can store no more
// keys: a device may drop all others unread.
TEST(InputPolicyTest, AFullLineHearsOnlyItsStops) {
  // Filled with a key the line stores. The loop ends only because each '7' takes up room.
  LineEditor full;
  while (full.Room() > 0) full.Apply('7');
  // Up to the last Unicode code point, surrogates included; those with no console key come back as
  // kNone and count as no change.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const InputMeaning meaning = MeaningOf(ConsoleInput::Character(c));
    // A fresh copy for each character: a Backspace that was applied would make room, and the
    // characters after it would be tried on a line that is no longer full.
    LineEditor line = full;
    // An action other than typing counts as a change without asking the line. So 0x03 counts as a
    // break, 0x08 counts if the line takes the Backspace, '7' must be ignored, and 0x1B does not
    // count, since its action is kNone.
    const bool changes = meaning.action != Action::kNone &&
                         (meaning.action != Action::kTypeKey ||
                          line.Apply(meaning.key) != LineEditor::Action::kIgnored);
    const bool stop = std::find(std::begin(kFullLineStops), std::end(kFullLineStops), c) !=
                      std::end(kFullLineStops);
    // ASSERT stops at the first mismatch; with over a million characters, one wrong rule could
    // otherwise print a flood of failures.
    ASSERT_EQ(changes, stop) << "character " << static_cast<unsigned>(c);
  }
  // Holds the list to control characters: 0x0D, 0x0A, 0x08 and 0x03 pass as below 0x20, and 0x7F
  // by the second test.
  for (const char32_t stop : kFullLineStops) {
    EXPECT_TRUE(stop < 0x20 || stop == 0x7F) << static_cast<unsigned>(stop);
  }
}

}  // namespace
}  // namespace korvadel

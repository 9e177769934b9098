#include "input_policy.h"

#include <array>
#include <utility>

#include "console_input.h"
#include "cp1252.h"

namespace korvadel {

namespace {
using Action = InputMeaning::Action;

constexpr char32_t kEscapeCharacter = 0x1B;

constexpr InputMeaning TypeKey(std::uint8_t key, bool answersBox = false) {
  return {.action = Action::kTypeKey, .key = key, .answersBox = answersBox};
}
constexpr InputMeaning Act(Action action) { return {.action = action}; }
constexpr InputMeaning MoveView(ViewKey view) {
  return {.action = Action::kMoveView, .view = view};
}
constexpr InputMeaning AnswerBox() { return {.answersBox = true}; }
constexpr InputMeaning Paste(PasteSource source) {
  return {.action = Action::kPaste, .paste = source};
}
constexpr InputMeaning Zoom(ZoomStep step) { return {.action = Action::kZoom, .zoom = step}; }

constexpr std::array<std::pair<NamedKey, InputMeaning>, 16> kNamedKeys = {{
    {NamedKey::kEnter, TypeKey(keys::kEnter, true)},
    {NamedKey::kKeypadEnter, TypeKey(keys::kEnter, true)},
    {NamedKey::kLinefeed, TypeKey(keys::kEnter, true)},
    {NamedKey::kBackspace, TypeKey(keys::kBackspace)},
    {NamedKey::kEscape, AnswerBox()},
    {NamedKey::kBreak, Act(Action::kBreak)},
    {NamedKey::kAltF4, Act(Action::kClose)},
    {NamedKey::kCtrlQ, Act(Action::kClose)},
    {NamedKey::kUp, MoveView(ViewKey::kLineUp)},
    {NamedKey::kDown, MoveView(ViewKey::kLineDown)},
    {NamedKey::kLeft, MoveView(ViewKey::kColumnLeft)},
    {NamedKey::kRight, MoveView(ViewKey::kColumnRight)},
    {NamedKey::kPageUp, MoveView(ViewKey::kPageUp)},
    {NamedKey::kPageDown, MoveView(ViewKey::kPageDown)},
    {NamedKey::kHome, MoveView(ViewKey::kHome)},
    {NamedKey::kEnd, MoveView(ViewKey::kEnd)},
}};

// A terminal window's conventions: Ctrl+C stays the break key, so copy and paste take Shift too.
constexpr std::array<std::pair<Chord, InputMeaning>, 15> kChords = {{
    {Chord::kCtrlShiftC, Act(Action::kCopy)},
    {Chord::kCtrlInsert, Act(Action::kCopy)},
    {Chord::kCtrlShiftV, Paste(PasteSource::kClipboard)},
    {Chord::kShiftInsert, Paste(PasteSource::kClipboard)},
    {Chord::kMiddleButton, Paste(PasteSource::kPrimarySelection)},
    {Chord::kCtrlPlus, Zoom(ZoomStep::kIn)},
    {Chord::kCtrlEquals, Zoom(ZoomStep::kIn)},
    {Chord::kCtrlKeypadPlus, Zoom(ZoomStep::kIn)},
    {Chord::kCtrlMinus, Zoom(ZoomStep::kOut)},
    {Chord::kCtrlKeypadMinus, Zoom(ZoomStep::kOut)},
    {Chord::kCtrlZero, Zoom(ZoomStep::kBack)},
    {Chord::kWheelUp, MoveView(ViewKey::kScrollUp)},
    {Chord::kWheelDown, MoveView(ViewKey::kScrollDown)},
    {Chord::kCtrlWheelUp, Zoom(ZoomStep::kIn)},
    {Chord::kCtrlWheelDown, Zoom(ZoomStep::kOut)},
}};

// Inlined into both its callers: every typed character costs it, and a call is a sixth of that.
[[gnu::always_inline]] inline InputMeaning CharacterMeaning(char32_t character) {
  if (character == kEscapeCharacter) return AnswerBox();
  const auto key = KeyFromCharacter(character);
  if (!key) return {};
  if (*key == keys::kCtrlC) return Act(Action::kBreak);
  return TypeKey(*key, *key == keys::kEnter || *key == ' ');
}

// Pasted text is typed, control characters and all, for the line editor to take or ignore: a
// pasted Ctrl+C is no break, and no pasted key answers the error box.
InputMeaning PastedMeaning(char32_t character) {
  const auto key = KeyFromCharacter(character);
  if (!key) return {};
  return TypeKey(*key);
}

// The console binds no Alt chord but Alt+F4, a key of its own: a character after Escape is the
// Escape and then that character, so that a key typed soon after Escape is never lost.
InputMeaning EscapeThenMeaning(char32_t character) {
  InputMeaning meaning = CharacterMeaning(character);
  meaning.answersBox = true;
  return meaning;
}

template <typename Table, typename Input>
InputMeaning Lookup(const Table& table, Input input) {
  for (const auto& [entry, meaning] : table) {
    if (entry == input) return meaning;
  }
  return {};
}
}  // namespace

InputMeaning MeaningOf(const ConsoleInput& input) {
  switch (input.kind) {
    case ConsoleInput::Kind::kCharacter:
      return CharacterMeaning(input.character);
    case ConsoleInput::Kind::kKey:
      return Lookup(kNamedKeys, input.key);
    case ConsoleInput::Kind::kCloseRequest:
      return Act(Action::kClose);
    case ConsoleInput::Kind::kBreakSignal:
      return Act(Action::kBreak);
    case ConsoleInput::Kind::kBoxOk:
      return AnswerBox();
    case ConsoleInput::Kind::kResized:
      return Act(Action::kRefit);
    case ConsoleInput::Kind::kViewAt:
      return Act(Action::kPlaceView);
    case ConsoleInput::Kind::kChord:
      return Lookup(kChords, input.chord);
    case ConsoleInput::Kind::kPasted:
      return PastedMeaning(input.character);
    case ConsoleInput::Kind::kAfterEscape:
      return EscapeThenMeaning(input.character);
  }
  return {};
}

std::optional<std::uint8_t> KeyFromCharacter(char32_t character) {
  switch (character) {
    case '\r':
    case '\n':
      return keys::kEnter;
    case 0x08:
    case 0x7F:
      return keys::kBackspace;
    default:
      return Cp1252FromUnicode(character);
  }
}

}  // namespace korvadel

#include "key_translation.h"

#include <FL/Enumerations.H>

#include <array>
#include <optional>
#include <utility>

#include "utf8_decoder.h"

namespace korvadel {

namespace {
// X's Linefeed key, which FLTK names by its keysym.
constexpr int kLinefeedKey = 0xFF0A;

constexpr std::array<std::pair<int, NamedKey>, 13> kNamedKeys = {{
    {FL_Enter, NamedKey::kEnter},
    {FL_KP_Enter, NamedKey::kKeypadEnter},
    {kLinefeedKey, NamedKey::kLinefeed},
    {FL_BackSpace, NamedKey::kBackspace},
    {FL_Escape, NamedKey::kEscape},
    {FL_Up, NamedKey::kUp},
    {FL_Down, NamedKey::kDown},
    {FL_Left, NamedKey::kLeft},
    {FL_Right, NamedKey::kRight},
    {FL_Page_Up, NamedKey::kPageUp},
    {FL_Page_Down, NamedKey::kPageDown},
    {FL_Home, NamedKey::kHome},
    {FL_End, NamedKey::kEnd},
}};

// The shortcut chords of a terminal window; Ctrl+C alone stays the break key. A plus may come
// as its own key or as Shift+=, and either way with Shift held or not.
std::optional<Chord> ChordOf(int key, int state) {
  if ((state & (FL_ALT | FL_META)) != 0) return std::nullopt;
  const bool ctrl = (state & FL_CTRL) != 0;
  const bool shift = (state & FL_SHIFT) != 0;
  if (key == FL_Insert && ctrl) return Chord::kCtrlInsert;
  if (key == FL_Insert && shift) return Chord::kShiftInsert;
  if (!ctrl) return std::nullopt;
  switch (key) {
    case 'c':
      return shift ? std::optional(Chord::kCtrlShiftC) : std::nullopt;
    case 'v':
      return shift ? std::optional(Chord::kCtrlShiftV) : std::nullopt;
    case '+':
      return Chord::kCtrlPlus;
    case '=':
      return Chord::kCtrlEquals;
    case FL_KP + '+':
      return Chord::kCtrlKeypadPlus;
    case '-':
      return Chord::kCtrlMinus;
    case FL_KP + '-':
      return Chord::kCtrlKeypadMinus;
    case '0':
      return shift ? std::nullopt : std::optional(Chord::kCtrlZero);
    default:
      return std::nullopt;
  }
}

std::optional<NamedKey> Named(int key, int state) {
  // Ctrl+Break, which FLTK reports as Pause with Ctrl held.
  if (key == FL_Pause && (state & FL_CTRL) != 0) return NamedKey::kBreak;
  if (key == FL_F + 4 && (state & FL_ALT) != 0) return NamedKey::kAltF4;
  if (key == 'q' && (state & (FL_CTRL | FL_ALT | FL_META)) == FL_CTRL) return NamedKey::kCtrlQ;
  for (const auto& [flKey, named] : kNamedKeys) {
    if (key == flKey) return named;
  }
  return std::nullopt;
}

// With Alt held a key types nothing; with Ctrl held only the control characters it makes
// (Ctrl+C, Ctrl+M, Ctrl+H...) count.
bool Typed(char32_t character, int state) {
  if ((state & (FL_ALT | FL_META)) != 0) return false;
  if ((state & FL_CTRL) != 0) return character < 0x20;
  return true;
}
}  // namespace

std::vector<ConsoleInput> TranslateKey(int key, int state, std::string_view text) {
  if (const auto chord = ChordOf(key, state)) return {ConsoleInput::Of(*chord)};
  if (const auto named = Named(key, state)) return {ConsoleInput::Key(*named)};
  // Delete sends DEL, which a terminal's Backspace sends too; here it types nothing.
  if (key == FL_Delete) return {};
  std::vector<ConsoleInput> inputs;
  Utf8Decoder decoder;
  for (const char byte : text) {
    const auto character = decoder.Feed(static_cast<std::uint8_t>(byte));
    if (character && Typed(*character, state))
      inputs.push_back(ConsoleInput::Character(*character));
  }
  return inputs;
}

}  // namespace korvadel

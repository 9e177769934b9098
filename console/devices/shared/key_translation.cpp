#include "key_translation.h"

#include <X11/keysym.h>

#include <array>
#include <optional>
#include <utility>

#include "utf8_decoder.h"

namespace korvadel {

namespace {
constexpr std::array<std::pair<unsigned, NamedKey>, 13> kNamedKeys = {{
    {XK_Return, NamedKey::kEnter},
    {XK_KP_Enter, NamedKey::kKeypadEnter},
    {XK_Linefeed, NamedKey::kLinefeed},
    {XK_BackSpace, NamedKey::kBackspace},
    {XK_Escape, NamedKey::kEscape},
    {XK_Up, NamedKey::kUp},
    {XK_Down, NamedKey::kDown},
    {XK_Left, NamedKey::kLeft},
    {XK_Right, NamedKey::kRight},
    {XK_Page_Up, NamedKey::kPageUp},
    {XK_Page_Down, NamedKey::kPageDown},
    {XK_Home, NamedKey::kHome},
    {XK_End, NamedKey::kEnd},
}};

// The shortcut chords of a terminal window; Ctrl+C alone stays the break key. A plus may come
// as its own key or as Shift+=, and either way with Shift held or not.
std::optional<Chord> ChordOf(unsigned key, KeyModifiers held) {
  if (held.alt || held.meta) return std::nullopt;
  const bool ctrl = held.ctrl;
  const bool shift = held.shift;
  if (key == XK_Insert && ctrl) return Chord::kCtrlInsert;
  if (key == XK_Insert && shift) return Chord::kShiftInsert;
  if (!ctrl) return std::nullopt;
  switch (key) {
    case XK_c:
      return shift ? std::optional(Chord::kCtrlShiftC) : std::nullopt;
    case XK_v:
      return shift ? std::optional(Chord::kCtrlShiftV) : std::nullopt;
    case XK_plus:
      return Chord::kCtrlPlus;
    case XK_equal:
      return Chord::kCtrlEquals;
    case XK_KP_Add:
      return Chord::kCtrlKeypadPlus;
    case XK_minus:
      return Chord::kCtrlMinus;
    case XK_KP_Subtract:
      return Chord::kCtrlKeypadMinus;
    case XK_0:
      return shift ? std::nullopt : std::optional(Chord::kCtrlZero);
    default:
      return std::nullopt;
  }
}

std::optional<NamedKey> Named(unsigned key, KeyModifiers held) {
  // Ctrl+Break: the Pause key with Ctrl held, which the keyboard map may name Break.
  if ((key == XK_Pause && held.ctrl) || key == XK_Break) return NamedKey::kBreak;
  if (key == XK_F4 && held.alt) return NamedKey::kAltF4;
  if (key == XK_q && held.ctrl && !held.alt && !held.meta) return NamedKey::kCtrlQ;
  for (const auto& [keysym, named] : kNamedKeys) {
    if (key == keysym) return named;
  }
  return std::nullopt;
}

// With Alt held a key types nothing; with Ctrl held only the control characters it makes
// (Ctrl+C, Ctrl+M, Ctrl+H...) count.
bool Typed(char32_t character, KeyModifiers held) {
  if (held.alt || held.meta) return false;
  if (held.ctrl) return character < 0x20;
  return true;
}
}  // namespace

std::vector<ConsoleInput> TranslateKey(unsigned key, KeyModifiers held, std::string_view text) {
  if (const auto chord = ChordOf(key, held)) return {ConsoleInput::Of(*chord)};
  if (const auto named = Named(key, held)) return {ConsoleInput::Key(*named)};
  // Delete sends DEL, which a terminal's Backspace sends too; here it types nothing.
  if (key == XK_Delete) return {};
  std::vector<ConsoleInput> inputs;
  Utf8Decoder decoder;
  for (const char byte : text) {
    const auto character = decoder.Feed(static_cast<std::uint8_t>(byte));
    if (character && Typed(*character, held)) inputs.push_back(ConsoleInput::Character(*character));
  }
  return inputs;
}

}  // namespace korvadel

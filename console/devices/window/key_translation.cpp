#include "key_translation.h"

#include <FL/Enumerations.H>

#include <array>
#include <utility>

#include "cp1252.h"
#include "keys.h"
#include "utf8_decoder.h"

namespace korvadel {

namespace {
constexpr std::array<std::pair<int, ViewKey>, 8> kViewKeys = {{
    {FL_Up, ViewKey::kLineUp},
    {FL_Down, ViewKey::kLineDown},
    {FL_Left, ViewKey::kColumnLeft},
    {FL_Right, ViewKey::kColumnRight},
    {FL_Page_Up, ViewKey::kPageUp},
    {FL_Page_Down, ViewKey::kPageDown},
    {FL_Home, ViewKey::kHome},
    {FL_End, ViewKey::kEnd},
}};

constexpr std::array<std::pair<int, std::uint8_t>, 3> kEditingKeys = {{
    {FL_BackSpace, keys::kBackspace},
    {FL_Enter, keys::kEnter},
    {FL_KP_Enter, keys::kEnter},
}};

// With these held a key is a shortcut, not typing.
constexpr int kShortcutModifiers = FL_CTRL | FL_ALT | FL_META;

// Ctrl+C, and Ctrl+Break, which FLTK reports as Pause with Ctrl held.
bool IsBreak(int key, int state, std::string_view text) {
  if (text == "\x03") return true;
  return (state & FL_CTRL) != 0 && (key == 'c' || key == FL_Pause);
}

void AddTypedCharacters(std::string_view text, std::vector<DeviceEvent>& events) {
  Utf8Decoder decoder;
  for (const char byte : text) {
    const auto character = decoder.Feed(static_cast<std::uint8_t>(byte));
    if (!character || *character < 0x20 || *character == 0x7F) continue;
    if (const auto code = Cp1252FromUnicode(*character)) events.push_back(DeviceEvent::Key(*code));
  }
}
}  // namespace

WindowKey TranslateKey(int key, int state, std::string_view text) {
  WindowKey result;
  if (IsBreak(key, state, text)) {
    result.events.push_back(DeviceEvent::Break());
    return result;
  }
  for (const auto& [scrollKey, scroll] : kViewKeys) {
    if (key == scrollKey) {
      result.scroll = scroll;
      return result;
    }
  }
  for (const auto& [editingKey, code] : kEditingKeys) {
    if (key == editingKey) {
      result.events.push_back(DeviceEvent::Key(code));
      return result;
    }
  }
  if ((state & kShortcutModifiers) == 0) AddTypedCharacters(text, result.events);
  return result;
}

}  // namespace korvadel

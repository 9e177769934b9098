#include "gdk_key_translation.h"

#include <string>

#include "cp1252.h"
#include "key_translation.h"

namespace korvadel {

namespace {
// What Ctrl makes of a character: the letters and @ [ \ ] ^ _ their control codes.
char32_t WithCtrl(char32_t character) {
  if (character >= U'a' && character <= U'z') return character - U'a' + 1;
  if (character >= U'@' && character <= U'_') return character - U'@';
  return character;
}
}  // namespace

std::vector<ConsoleInput> TranslateGdkKey(guint keyval, GdkModifierType state) {
  const KeyModifiers held = {(state & GDK_SHIFT_MASK) != 0, (state & GDK_CONTROL_MASK) != 0,
                             (state & GDK_ALT_MASK) != 0,
                             (state & (GDK_SUPER_MASK | GDK_META_MASK)) != 0};
  std::string text;
  if (const char32_t character = gdk_keyval_to_unicode(keyval); character != 0) {
    AppendUtf8(text, held.ctrl ? WithCtrl(character) : character);
  }
  // The chords and named keys go by the key, whatever Shift or Caps Lock made of a letter.
  return TranslateKey(gdk_keyval_to_lower(keyval), held, text);
}

}  // namespace korvadel

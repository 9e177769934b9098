#include "gtk_key_event.h"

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

void Queue(std::deque<ConsoleInput>& inputs, const std::vector<ConsoleInput>& typed) {
  inputs.insert(inputs.end(), typed.begin(), typed.end());
}

gboolean OnKeyPressed(GtkEventControllerKey*, guint keyval, guint, GdkModifierType state,
                      gpointer inputs) {
  Queue(*static_cast<std::deque<ConsoleInput>*>(inputs), TranslateGdkKey(keyval, state));
  return TRUE;
}

// What the input method typed (a composed or converted character, or a plain key's): text, of
// no key the console names.
void OnCommit(GtkIMContext*, const char* text, gpointer inputs) {
  Queue(*static_cast<std::deque<ConsoleInput>*>(inputs), TranslateKey(0, {}, text));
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

void ListenToKeys(GtkWidget* widget, std::deque<ConsoleInput>& inputs) {
  GtkEventController* keys = gtk_event_controller_key_new();
  gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
  g_signal_connect(keys, "key-pressed", G_CALLBACK(OnKeyPressed), &inputs);
  // The desktop's input method sees each key first; what it does not take is a key press.
  GtkIMContext* method = gtk_im_multicontext_new();
  gtk_im_context_set_client_widget(method, widget);
  g_signal_connect(method, "commit", G_CALLBACK(OnCommit), &inputs);
  gtk_event_controller_key_set_im_context(GTK_EVENT_CONTROLLER_KEY(keys), method);
  g_object_unref(method);
  gtk_widget_add_controller(widget, keys);
}

}  // namespace korvadel

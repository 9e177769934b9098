#include "gtk_key_event.h"

#include "gdk_key_translation.h"
#include "key_translation.h"

namespace korvadel {

namespace {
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

#include "gtk_key_event.h"

#include "gdk_key_translation.h"

namespace korvadel {

namespace {
gboolean OnKeyPressed(GtkEventControllerKey*, guint keyval, guint, GdkModifierType state,
                      gpointer queue) {
  auto& inputs = *static_cast<std::deque<ConsoleInput>*>(queue);
  const std::vector<ConsoleInput> typed = TranslateGdkKey(keyval, state);
  inputs.insert(inputs.end(), typed.begin(), typed.end());
  return TRUE;
}
}  // namespace

void ListenToKeys(GtkWidget* widget, std::deque<ConsoleInput>& inputs) {
  GtkEventController* keys = gtk_event_controller_key_new();
  gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
  g_signal_connect(keys, "key-pressed", G_CALLBACK(OnKeyPressed), &inputs);
  gtk_widget_add_controller(widget, keys);
}

}  // namespace korvadel

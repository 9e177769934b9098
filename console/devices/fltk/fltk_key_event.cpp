/*
 * Passes the current FLTK event's key, modifiers and text through TranslateKey and queues the
 * result.
 */
#include "fltk_key_event.h"

#include <FL/Fl.H>

#include "key_translation.h"

namespace korvadel {

void QueueKeyEvent(std::deque<ConsoleInput>& inputs) {
  // The Fl::event_ calls describe only the event being handled, so this must run during its
  // handling.
  const int state = Fl::event_state();
  const KeyModifiers held = {(state & FL_SHIFT) != 0, (state & FL_CTRL) != 0, (state & FL_ALT) != 0,
                             (state & FL_META) != 0};
  const std::vector<ConsoleInput> typed =
      TranslateKey(static_cast<unsigned>(Fl::event_key()), held,
                   {Fl::event_text(), static_cast<std::size_t>(Fl::event_length())});
  // Appending at the end keeps inputs in typed order.
  inputs.insert(inputs.end(), typed.begin(), typed.end());
}

}  // namespace korvadel

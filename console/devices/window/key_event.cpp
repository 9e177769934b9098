/*
 * Appends the inputs translated from FLTK's current key event to the caller's queue in typing
 * order, so it must run while that event is being handled.
 */
#include "key_event.h"

#include <FL/Fl.H>

#include "key_translation.h"

namespace korvadel {

void QueueKeyEvent(std::deque<ConsoleInput>& inputs) {
  const std::vector<ConsoleInput> typed =
      TranslateKey(Fl::event_key(), Fl::event_state(),
                   {Fl::event_text(), static_cast<std::size_t>(Fl::event_length())});
  inputs.insert(inputs.end(), typed.begin(), typed.end());
}

}  // namespace korvadel

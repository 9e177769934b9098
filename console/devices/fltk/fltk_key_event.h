#pragma once

#include <deque>

#include "console_input.h"

namespace korvadel {

// Adds the inputs of the key event FLTK is handling to the console's queue.
void QueueKeyEvent(std::deque<ConsoleInput>& inputs);

}  // namespace korvadel

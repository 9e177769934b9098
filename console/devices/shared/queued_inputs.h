#pragma once

#include <deque>
#include <optional>

#include "console_input.h"
#include "device_signals.h"

namespace korvadel {

// The inputs a window device's toolkit has handed it that the console has not taken yet: the
// toolkit's handlers add to the back, the console takes from the front.
using QueuedInputs = std::deque<ConsoleInput>;

// The input that came first, taken; none while nothing waits.
std::optional<ConsoleInput> TakeFirst(QueuedInputs& inputs);

// Once the signals' descriptor was found readable: the signals that came, queued as inputs.
void QueueSignals(DeviceSignals& signals, QueuedInputs& inputs);

}  // namespace korvadel

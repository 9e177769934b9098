#pragma once

#include <deque>
#include <optional>

#include "console_input.h"
#include "device_signals.h"

namespace korvadel {

// A window device keeps the inputs its toolkit hands it in a std::deque until the console takes
// them: the toolkit's handlers add to the back, the console takes from the front.

// The input that came first, taken; none while nothing waits.
std::optional<ConsoleInput> TakeFirst(std::deque<ConsoleInput>& inputs);

// Once the signals' descriptor was found readable: the signals that came, queued as inputs.
void QueueSignals(DeviceSignals& signals, std::deque<ConsoleInput>& inputs);

}  // namespace korvadel

/*
 * Queues arrived signals behind the inputs already waiting and hands inputs out oldest first.
 */
#include "queued_inputs.h"

namespace korvadel {

std::optional<ConsoleInput> TakeFirst(QueuedInputs& inputs) {
  if (inputs.empty()) return std::nullopt;
  // Copied before pop_front, which destroys the front element.
  const ConsoleInput input = inputs.front();
  inputs.pop_front();
  return input;
}

void QueueSignals(DeviceSignals& signals, QueuedInputs& inputs) {
  signals.Woken();
  while (const auto input = signals.Take()) inputs.push_back(*input);
}

}  // namespace korvadel

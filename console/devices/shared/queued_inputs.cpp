/*
 * Hands out a device's waiting inputs oldest first, and queues arrived signals behind those
 * already there.
 */
#include "queued_inputs.h"

namespace korvadel {

std::optional<ConsoleInput> TakeFirst(std::deque<ConsoleInput>& inputs) {
  if (inputs.empty()) return std::nullopt;
  // A copy, since pop_front() destroys the element a reference would name.
  const ConsoleInput input = inputs.front();
  inputs.pop_front();
  return input;
}

void QueueSignals(DeviceSignals& signals, std::deque<ConsoleInput>& inputs) {
  signals.Woken();
  while (const auto input = signals.Take()) inputs.push_back(*input);
}

}  // namespace korvadel

/*
 * Turns each request to set the clock into a line of text for the test, and answers with the
 * report that the test has put in place.
 */
#include "fake_clock.h"

#include <utility>

namespace korvadel {

namespace {
const char* AgentName(ClockAuthorisation::Agent agent) {
  switch (agent) {
    case ClockAuthorisation::Agent::kNone:
      break;
    case ClockAuthorisation::Agent::kDesktop:
      return "desktop";
    case ClockAuthorisation::Agent::kTerminal:
      return "terminal";
  }
  return "none";
}
}  // namespace

ClockSetReport FakeClock::SetClock(const ClockSetting& setting,
                                   const ClockAuthorisation& authorisation) {
  std::string call = "SetClock";
  for (const ClockWord word :
       {setting.hour, setting.minute, setting.second, setting.year, setting.month, setting.day}) {
    call += ' ';
    call += std::to_string(word);
  }
  call += ' ';
  call += AgentName(authorisation.agent);
  // The callback comes before the push, because the move leaves the string's content unspecified.
  if (onCall) onCall(call);
  calls.push_back(std::move(call));
  return report;
}

}  // namespace korvadel

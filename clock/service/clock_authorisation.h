#pragma once

#include <functional>

namespace korvadel {

// Who may answer when the system asks the user to authorise setting the clock (an administrator's
// password), as the device the program runs on allows, and what ends a wait for the system.
struct ClockAuthorisation {
  enum class Agent {
    kNone,      // nobody can answer: the system is asked not to prompt at all
    kDesktop,   // the desktop session's own authentication agent asks
    kTerminal,  // the system's text agent asks in this terminal, while the screen is handed back
  };
  Agent agent = Agent::kNone;
  // For kTerminal: the console hands the terminal back as on suspend, and afterwards takes the
  // screen back and redraws it.
  std::function<void()> suspendScreen;
  std::function<void()> resumeScreen;
  // Readable once a signal came that the console takes as a break or a close: a wait for the
  // system ends there, so that the signal acts at once. -1 where there is none.
  int signalDescriptor = -1;
};

}  // namespace korvadel

#pragma once

namespace korvadel {

// GTK connects to the accessibility bus with calls that wait as long as the bus takes, so a bus
// that accepts and never answers would freeze the window before its first event. Before GTK
// starts, this asks the bus GTK would use for its greeting, within a bound; a bus that does not
// answer, or a launcher that answers the bus's address with an error (on which GTK 4.18 crashes),
// leaves the window without accessibility, said once on standard error as `program`'s. A session
// bus the environment does not name is found once and named there for GTK. With no bus to be
// found, GTK is left to look for itself.
void ShunMuteAccessibilityBus(const char* program);

}  // namespace korvadel

#pragma once

#include <string>

namespace korvadel {

// The session bus's address where the environment does not name it: the one dbus-launch keeps on
// the X display, or else GLib's (which runs dbus-launch to start one); empty when none is found.
// Named in the environment for what follows, it spares GLib running dbus-launch to find it for
// every connection: GDK's file portal and GTK's accessibility bridge each waited for one before
// the first frame.
std::string FindSessionBus();

}  // namespace korvadel

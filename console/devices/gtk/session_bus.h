#pragma once

#include <string>

namespace korvadel {

// The session bus's address, named in the environment for all that follows; empty when none is
// found. Left unnamed, GLib runs dbus-launch to find it on the X display for every connection:
// GDK's file portal and GTK's accessibility bridge each waited for one before the first frame.
std::string NameSessionBus();

}  // namespace korvadel

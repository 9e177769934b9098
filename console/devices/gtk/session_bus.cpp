#include "session_bus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gio/gio.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace korvadel {

namespace {
std::string MachineId() {
  for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
    std::string id;
    if (std::getline(std::ifstream(path) >> std::ws, id) && !id.empty()) return id;
  }
  return "";
}

// The session bus dbus-launch started for this user and machine on the X display, where it keeps
// the address: on the window owning the selection named for both. Empty without one, as the first
// time on a display, when GLib runs dbus-launch to start it.
std::string AutolaunchedOnDisplay() {
  const passwd* user = getpwuid(getuid());
  const std::string machine = MachineId();
  if (user == nullptr || machine.empty() || std::getenv("DISPLAY") == nullptr) return "";
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return "";
  std::string address;
  const std::string selection =
      std::string("_DBUS_SESSION_BUS_SELECTION_") + user->pw_name + "_" + machine;
  const Atom selectionAtom = XInternAtom(display, selection.c_str(), True);
  const Atom addressAtom = XInternAtom(display, "_DBUS_SESSION_BUS_ADDRESS", True);
  const Window owner = selectionAtom == None ? None : XGetSelectionOwner(display, selectionAtom);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long left = 0;
  unsigned char* value = nullptr;
  if (owner != None && addressAtom != None &&
      XGetWindowProperty(display, owner, addressAtom, 0, 1024, False, XA_STRING, &type, &format,
                         &items, &left, &value) == Success &&
      value != nullptr) {
    if (type == XA_STRING && format == 8) address.assign(reinterpret_cast<char*>(value), items);
    XFree(value);
  }
  XCloseDisplay(display);
  return address;
}
}  // namespace

std::string FindSessionBus() {
  std::string address = AutolaunchedOnDisplay();
  if (address.empty()) {
    gchar* found = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (found == nullptr) return "";
    address = found;
    g_free(found);
  }
  return address;
}

}  // namespace korvadel

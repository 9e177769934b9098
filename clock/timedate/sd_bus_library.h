#pragma once

#include <systemd/sd-bus.h>

namespace korvadel {

// The few sd-bus functions the clock needs, from libsystemd loaded at run time: the programs link
// no libsystemd, and only a run that sets the clock loads it.
struct SdBusLibrary {
  decltype(&sd_bus_open_system) openSystem;
  decltype(&sd_bus_flush_close_unref) flushCloseUnref;
  decltype(&sd_bus_set_method_call_timeout) setMethodCallTimeout;
  decltype(&sd_bus_set_allow_interactive_authorization) setAllowInteractiveAuthorization;
  decltype(&sd_bus_get_property_trivial) getPropertyTrivial;
  decltype(&sd_bus_message_new_method_call) newMethodCall;
  decltype(&sd_bus_message_append) append;
  decltype(&sd_bus_call) call;
  decltype(&sd_bus_message_unref) messageUnref;
  decltype(&sd_bus_error_free) errorFree;
  decltype(&sd_bus_error_has_name) errorHasName;
};

// Loads libsystemd.so.0 once, for the rest of the run; null when it or one of the functions is
// missing.
const SdBusLibrary* LoadSdBusLibrary();

}  // namespace korvadel

#pragma once

#include <systemd/sd-bus.h>

namespace korvadel {

// The few sd-bus functions the clock needs, from libsystemd loaded at run time: the programs link
// no libsystemd, and only a run that sets the clock loads it.
struct SdBusLibrary {
  decltype(&sd_bus_open_system) openSystem;
  decltype(&sd_bus_close_unref) closeUnref;
  decltype(&sd_bus_set_allow_interactive_authorization) setAllowInteractiveAuthorization;
  decltype(&sd_bus_is_open) isOpen;
  decltype(&sd_bus_get_fd) getFd;
  decltype(&sd_bus_get_events) getEvents;
  decltype(&sd_bus_get_timeout) getTimeout;
  decltype(&sd_bus_process) process;
  decltype(&sd_bus_message_new_method_call) newMethodCall;
  decltype(&sd_bus_message_append) append;
  decltype(&sd_bus_call_async) callAsync;
  decltype(&sd_bus_slot_unref) slotUnref;
  decltype(&sd_bus_message_ref) messageRef;
  decltype(&sd_bus_message_unref) messageUnref;
  decltype(&sd_bus_message_read) read;
  decltype(&sd_bus_message_get_error) messageError;
  decltype(&sd_bus_error_copy) errorCopy;
  decltype(&sd_bus_error_free) errorFree;
  decltype(&sd_bus_error_has_name) errorHasName;
};

// Loads libsystemd.so.0 once, for the rest of the run; null when it or one of the functions is
// missing.
const SdBusLibrary* LoadSdBusLibrary();

}  // namespace korvadel

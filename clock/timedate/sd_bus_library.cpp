/*
 * Loads libsystemd at run time and gathers its sd-bus functions in one table. The first call of
 * LoadSdBusLibrary does the work and its outcome is kept, so a failed load is not tried again. The
 * table is given out whole or not at all, so a caller checks one pointer and not each entry.
 */
#include "sd_bus_library.h"

#include <dlfcn.h>

namespace korvadel {

namespace {
// The address takes its type from the table's entry. The compiler cannot tell whether name and
// entry belong together, so each pair must be matched by hand.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

const SdBusLibrary* Load() {
  // The handle stays open, because the table's pointers are valid only while the library is
  // loaded.
  void* library = dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  static SdBusLibrary sdBus;
  // Stops at the first function not found. An entry added to SdBusLibrary needs a line here, or it
  // stays null in a table that counts as complete.
  const bool found = Find(library, "sd_bus_open_system", sdBus.openSystem) &&
                     Find(library, "sd_bus_close_unref", sdBus.closeUnref) &&
                     Find(library, "sd_bus_set_allow_interactive_authorization",
                          sdBus.setAllowInteractiveAuthorization) &&
                     Find(library, "sd_bus_is_open", sdBus.isOpen) &&
                     Find(library, "sd_bus_get_fd", sdBus.getFd) &&
                     Find(library, "sd_bus_get_events", sdBus.getEvents) &&
                     Find(library, "sd_bus_get_timeout", sdBus.getTimeout) &&
                     Find(library, "sd_bus_process", sdBus.process) &&
                     Find(library, "sd_bus_message_new_method_call", sdBus.newMethodCall) &&
                     Find(library, "sd_bus_message_append", sdBus.append) &&
                     Find(library, "sd_bus_call_async", sdBus.callAsync) &&
                     Find(library, "sd_bus_slot_unref", sdBus.slotUnref) &&
                     Find(library, "sd_bus_message_ref", sdBus.messageRef) &&
                     Find(library, "sd_bus_message_unref", sdBus.messageUnref) &&
                     Find(library, "sd_bus_message_read", sdBus.read) &&
                     Find(library, "sd_bus_message_get_error", sdBus.messageError) &&
                     Find(library, "sd_bus_error_copy", sdBus.errorCopy) &&
                     Find(library, "sd_bus_error_free", sdBus.errorFree) &&
                     Find(library, "sd_bus_error_has_name", sdBus.errorHasName);
  return found ? &sdBus : nullptr;
}
}  // namespace

const SdBusLibrary* LoadSdBusLibrary() {
  static const SdBusLibrary* const sdBus = Load();
  return sdBus;
}

}  // namespace korvadel

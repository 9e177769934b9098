#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sd_bus_library.h"

namespace korvadel {

// How long a call may wait for its answer, and what ends the wait early.
struct BusWait {
  std::uint64_t timeOut;  // microseconds, from the connection's authentication on
  int signalDescriptor;   // readable once a signal came for the console; -1 for none
};

// What became of one method call: a reply, an error, no answer in time, a signal first, or the
// service or the bus lost on the way.
class BusAnswer {
 public:
  explicit BusAnswer(const SdBusLibrary& sdBus) : sdBus_(sdBus) {}
  ~BusAnswer();
  BusAnswer(const BusAnswer&) = delete;
  BusAnswer& operator=(const BusAnswer&) = delete;

  template <std::size_t kCount>
  bool IsOneOf(const char* const (&names)[kCount]) const {
    for (const char* name : names) {
      if (sdBus_.errorHasName(&error, name)) return true;
    }
    return false;
  }
  // Nothing came in time, or a signal came first.
  bool Unanswered() const;
  // The service's own words; where it gave none, the error's name, else what the call's status
  // says.
  std::string Message() const;

  int status = 0;  // negative errno when the call failed
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;  // for a call that was answered without an error
  bool timedOut = false;
  bool interrupted = false;  // a signal came: the console is to take it now
  // The connection broke, or the service left the bus without answering.
  bool lost = false;
  bool sent = false;  // the call was handed to the bus, so the service may have got it

 private:
  const SdBusLibrary& sdBus_;
};

// Sends `call` on `bus` and waits for its answer as `wait` says. A bus that is still
// authenticating the connection does so within the same time.
void CallWithin(const SdBusLibrary& sdBus, sd_bus* bus, sd_bus_message* call, const BusWait& wait,
                BusAnswer& answer);

}  // namespace korvadel

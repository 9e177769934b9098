#include "accessibility_probe.h"

#include <systemd/sd-bus.h>

#include <chrono>
#include <cstdint>
#include <cstring>

namespace {
constexpr char kService[] = "org.a11y.Bus";
constexpr char kObject[] = "/org/a11y/bus";
constexpr char kStatus[] = "org.a11y.Status";
// Connecting included: a bus that hangs costs the window's start this much, never more.
constexpr std::uint64_t kTimeOutMicroseconds = 500'000;

// sd-bus keeps its time-outs on the monotonic clock, which the steady clock reads.
std::uint64_t MonotonicNow() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

bool IsOneOfTheSwitches(const char* property) {
  return std::strcmp(property, "ScreenReaderEnabled") == 0 ||
         std::strcmp(property, "IsEnabled") == 0;
}

// Whether one of the two switches in the properties (a{sv}) is a true boolean.
bool AnySwitchOn(sd_bus_message* properties) {
  if (sd_bus_message_enter_container(properties, 'a', "{sv}") <= 0) return false;
  bool on = false;
  while (sd_bus_message_enter_container(properties, 'e', "sv") > 0) {
    const char* property = nullptr;
    const char* type = nullptr;
    if (sd_bus_message_read(properties, "s", &property) < 0 ||
        sd_bus_message_peek_type(properties, nullptr, &type) < 0) {
      return false;
    }
    int value = 0;
    if (IsOneOfTheSwitches(property) && std::strcmp(type, "b") == 0) {
      if (sd_bus_message_read(properties, "v", "b", &value) < 0) return false;
    } else if (sd_bus_message_skip(properties, "v") < 0) {
      return false;
    }
    on = on || value != 0;
    if (sd_bus_message_exit_container(properties) < 0) return false;
  }
  return on;
}

struct Answer {
  bool done = false;
  bool on = false;
};

int OnAnswer(sd_bus_message* reply, void* userdata, sd_bus_error* /*unused*/) {
  auto& answer = *static_cast<Answer*>(userdata);
  answer.done = true;
  answer.on = !sd_bus_message_is_method_error(reply, nullptr) && AnySwitchOn(reply);
  return 0;
}

// Sends `call` and waits for its answer until the deadline, authentication of the connection
// included (which sd-bus's own blocking call would wait for far longer).
bool AskWithin(sd_bus* bus, sd_bus_message* call) {
  const std::uint64_t deadline = MonotonicNow() + kTimeOutMicroseconds;
  Answer answer;
  sd_bus_slot* slot = nullptr;
  int status = sd_bus_call_async(bus, &slot, call, OnAnswer, &answer, kTimeOutMicroseconds);
  while (status >= 0 && !answer.done) {
    status = sd_bus_process(bus, nullptr);
    if (status != 0) continue;
    const std::uint64_t now = MonotonicNow();
    if (now >= deadline) break;
    status = sd_bus_wait(bus, deadline - now);
  }
  sd_bus_slot_unref(slot);
  return answer.on;
}

bool DesktopAccessibilityOn() {
  sd_bus* bus = nullptr;
  if (sd_bus_open_user(&bus) < 0) return false;
  sd_bus_message* call = nullptr;
  bool on = false;
  if (sd_bus_message_new_method_call(bus, &call, kService, kObject,
                                     "org.freedesktop.DBus.Properties", "GetAll") >= 0 &&
      sd_bus_message_append(call, "s", kStatus) >= 0 &&
      // A desktop whose accessibility bus is not running has its accessibility off: asking must
      // not start it.
      sd_bus_message_set_auto_start(call, 0) >= 0) {
    on = AskWithin(bus, call);
  }
  sd_bus_message_unref(call);
  sd_bus_close_unref(bus);
  return on;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int korvadel_desktop_accessibility_on(
    void) noexcept {
  return DesktopAccessibilityOn() ? 1 : 0;
}

#include "bus_call.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace korvadel {

namespace {
constexpr char kNoReply[] = "org.freedesktop.DBus.Error.NoReply";
constexpr char kTimedOut[] = "org.freedesktop.DBus.Error.Timeout";
constexpr std::uint64_t kMicrosecondsPerMillisecond = 1'000;

// sd-bus keeps its time-outs on this clock.
std::uint64_t MonotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000 +
         static_cast<std::uint64_t>(now.tv_nsec) / 1'000;
}

struct PendingCall {
  const SdBusLibrary& sdBus;
  sd_bus* bus;
  std::uint64_t deadline;
  BusAnswer& answer;
  bool done = false;
};

// Nothing more can be learnt of the call: the connection broke, or waiting on it failed.
void MarkLost(BusAnswer& answer) {
  answer.lost = true;
  answer.status = -ECONNRESET;
}

int OnAnswer(sd_bus_message* message, void* userdata, sd_bus_error* /*unused*/) {
  auto& pending = *static_cast<PendingCall*>(userdata);
  BusAnswer& answer = pending.answer;
  pending.done = true;
  const sd_bus_error* error = pending.sdBus.messageError(message);
  if (error == nullptr) {
    answer.reply = pending.sdBus.messageRef(message);
    return 0;
  }
  // sd-bus answers for a connection it closed; that is no answer of the service's.
  if (pending.sdBus.isOpen(pending.bus) <= 0) {
    MarkLost(answer);
    return 0;
  }
  pending.sdBus.errorCopy(&answer.error, error);
  answer.status = -EIO;
  // No reply is what sd-bus says at its own time-out, and what the bus says when the service
  // leaves it, as in a crash, without answering.
  if (pending.sdBus.errorHasName(&answer.error, kNoReply)) {
    if (MonotonicNow() >= pending.deadline) {
      answer.timedOut = true;
    } else {
      answer.lost = true;
    }
  }
  return 0;
}

// Until the bus has more to do, the deadline or a signal, whichever is first. False once the
// wait is over.
bool AwaitBus(const SdBusLibrary& sdBus, sd_bus* bus, std::uint64_t deadline, int signals,
              BusAnswer& answer) {
  const std::uint64_t now = MonotonicNow();
  if (now >= deadline) {
    answer.timedOut = true;
    answer.status = -ETIMEDOUT;
    return false;
  }
  std::uint64_t until = deadline;
  std::uint64_t busTimeOut = 0;
  if (sdBus.getTimeout(bus, &busTimeOut) >= 0) until = std::min(until, std::max(busTimeOut, now));
  const auto waitMs = static_cast<int>((until - now + kMicrosecondsPerMillisecond - 1) /
                                       kMicrosecondsPerMillisecond);
  pollfd fds[] = {{sdBus.getFd(bus), static_cast<short>(sdBus.getEvents(bus)), 0},
                  {signals, POLLIN, 0}};
  // A signal's handler interrupts the poll and wakes its descriptor: the next poll sees it.
  // A wait that fails loses sight of the call as a broken connection does.
  if (poll(fds, signals >= 0 ? 2 : 1, waitMs) < 0 && errno != EINTR) {
    MarkLost(answer);
    return false;
  }
  if (fds[1].revents != 0) {
    answer.interrupted = true;
    answer.status = -EINTR;
    return false;
  }
  return true;
}
}  // namespace

BusAnswer::~BusAnswer() {
  sdBus_.messageUnref(reply);
  sdBus_.errorFree(&error);
}

bool BusAnswer::Unanswered() const {
  return timedOut || interrupted || sdBus_.errorHasName(&error, kTimedOut);
}

std::string BusAnswer::Message() const {
  if (error.message != nullptr && *error.message != '\0') return error.message;
  if (error.name != nullptr) return error.name;
  return std::strerror(-status);
}

void CallWithin(const SdBusLibrary& sdBus, sd_bus* bus, sd_bus_message* call, const BusWait& wait,
                BusAnswer& answer) {
  const std::uint64_t deadline = MonotonicNow() + wait.timeOut;
  PendingCall pending{sdBus, bus, deadline, answer};
  sd_bus_slot* slot = nullptr;
  answer.status = sdBus.callAsync(bus, &slot, call, OnAnswer, &pending, wait.timeOut);
  answer.sent = answer.status >= 0;
  if (!answer.sent && sdBus.isOpen(bus) <= 0) MarkLost(answer);
  while (answer.status >= 0 && !pending.done) {
    const int progress = sdBus.process(bus, nullptr);
    if (progress < 0) {
      MarkLost(answer);
    } else if (progress == 0 && !pending.done &&
               !AwaitBus(sdBus, bus, deadline, wait.signalDescriptor, answer)) {
      break;
    }
  }
  // An answer that comes later finds nobody waiting.
  sdBus.slotUnref(slot);
}

}  // namespace korvadel

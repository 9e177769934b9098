#include "time_date_service.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bus_call.h"
#include "sd_bus_library.h"
#include "text_agent.h"

namespace korvadel {

namespace {
constexpr char kService[] = "org.freedesktop.timedate1";
constexpr char kObject[] = "/org/freedesktop/timedate1";
constexpr char kInterface[] = "org.freedesktop.timedate1";
constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;
// What D-Bus waits by default; an administrator's password is typed within it too.
constexpr long kLongestTimeOutSeconds = 25;
// A test of a service that never answers waits less (whole seconds, 1 to 25).
constexpr char kTimeOutVariable[] = "CLOCKSET_SERVICE_TIMEOUT";
constexpr int kAgentWordsShownMs = 2'000;

constexpr const char* kNotAllowedErrors[] = {
    "org.freedesktop.DBus.Error.AccessDenied",
    "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
    "org.freedesktop.PolicyKit1.Error.NotAuthorized",
    "org.freedesktop.PolicyKit1.Error.Cancelled",
};
constexpr const char* kAutomaticSyncErrors[] = {
    "org.freedesktop.timedate1.AutomaticTimeSyncEnabled",
};
constexpr const char* kAbsentErrors[] = {
    "org.freedesktop.DBus.Error.ServiceUnknown",
    "org.freedesktop.DBus.Error.NameHasNoOwner",
};

std::uint64_t AnswerTimeOut() {
  long seconds = kLongestTimeOutSeconds;
  if (const char* value = std::getenv(kTimeOutVariable)) {
    char* end = nullptr;
    const long asked = std::strtol(value, &end, 10);
    if (*value != '\0' && *end == '\0' && asked >= 1 && asked < seconds) seconds = asked;
  }
  return static_cast<std::uint64_t>(seconds) * kMicrosecondsPerSecond;
}

void PauseUnlessSignalled(int signals) {
  pollfd wait = {signals, POLLIN, 0};
  poll(&wait, signals >= 0 ? 1 : 0, kAgentWordsShownMs);
}

// The bus says the service is not on it: the call was delivered to nobody.
bool ServiceIsAbsent(const BusAnswer& answer) { return answer.IsOneOf(kAbsentErrors); }

// A call that the service did not answer: what is known of the clock. Nothing where the service
// answered.
std::optional<ClockSetReport> ReportWithoutAnswer(const BusAnswer& answer, bool setsClock) {
  ClockSetResult result = ClockSetResult::kServiceLost;
  if (!answer.lost && !ServiceIsAbsent(answer)) {
    // A signal ends the wait as no answer would; the console takes the signal right after.
    if (!answer.Unanswered()) return std::nullopt;
    result = ClockSetResult::kNoAnswer;
  }
  return ClockSetReport{result, {}, setsClock && answer.sent && !ServiceIsAbsent(answer)};
}

class Connection {
 public:
  explicit Connection(const SdBusLibrary& sdBus) : sdBus_(sdBus) {
    if (sdBus_.openSystem(&bus_) < 0) bus_ = nullptr;
  }
  // Not flushed: every call was answered or given up on, and a flush would wait for the bus.
  ~Connection() { sdBus_.closeUnref(bus_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sd_bus* Bus() const { return bus_; }

 private:
  const SdBusLibrary& sdBus_;
  sd_bus* bus_ = nullptr;
};

// Sends the call that `append` fills in, if it could be made.
template <typename Append>
void Call(const SdBusLibrary& sdBus, sd_bus* bus, const char* interface, const char* method,
          const BusWait& wait, BusAnswer& answer, Append append) {
  sd_bus_message* call = nullptr;
  answer.status = sdBus.newMethodCall(bus, &call, kService, kObject, interface, method);
  if (answer.status >= 0) answer.status = append(call);
  if (answer.status >= 0) CallWithin(sdBus, bus, call, wait, answer);
  sdBus.messageUnref(call);
}

bool AutomaticSyncIsOn(const SdBusLibrary& sdBus, sd_bus* bus, const BusWait& wait,
                       BusAnswer& answer) {
  Call(sdBus, bus, "org.freedesktop.DBus.Properties", "Get", wait, answer,
       [&](sd_bus_message* call) { return sdBus.append(call, "ss", kInterface, "NTP"); });
  int on = 0;
  return answer.reply != nullptr && sdBus.read(answer.reply, "v", "b", &on) >= 0 && on != 0;
}

void CallSetTime(const SdBusLibrary& sdBus, sd_bus* bus, std::time_t moment, bool interactive,
                 const BusWait& wait, BusAnswer& answer) {
  Call(sdBus, bus, kInterface, "SetTime", wait, answer, [&](sd_bus_message* call) {
    const std::int64_t microseconds = static_cast<std::int64_t>(moment) * kMicrosecondsPerSecond;
    const int relative = 0;
    return sdBus.append(call, "xbb", microseconds, relative, int{interactive});
  });
}

// What became of SetTime. Once the service is on the bus the clock is never left to the caller:
// a service lost on the way may have set it.
ClockSetReport ReportOf(const BusAnswer& answer) {
  if (answer.status >= 0) return ClockSetResult::kSet;
  if (auto report = ReportWithoutAnswer(answer, true)) return *report;
  if (answer.IsOneOf(kAutomaticSyncErrors)) return ClockSetResult::kAutomaticSync;
  if (answer.IsOneOf(kNotAllowedErrors)) return ClockSetResult::kNotAllowed;
  return ClockSetReport{ClockSetResult::kFailed, answer.Message()};
}

ClockSetReport AskToSetTime(const SdBusLibrary& sdBus, sd_bus* bus, std::time_t moment,
                            const ClockAuthorisation& authorisation, const BusWait& wait) {
  const bool interactive = authorisation.agent != ClockAuthorisation::Agent::kNone;
  sdBus.setAllowInteractiveAuthorization(bus, interactive);
  BusAnswer answer(sdBus);
  if (authorisation.agent != ClockAuthorisation::Agent::kTerminal) {
    CallSetTime(sdBus, bus, moment, interactive, wait, answer);
    return ReportOf(answer);
  }
  authorisation.suspendScreen();
  bool agentRan = false;
  {
    // The terminal device's terminal.
    const TextAgent agent(STDIN_FILENO, wait.signalDescriptor);
    agentRan = agent.Runs();
    CallSetTime(sdBus, bus, moment, interactive, wait, answer);
  }
  const ClockSetReport report = ReportOf(answer);
  // The agent's last words (a failed password) stay in sight a moment before the screen
  // covers them.
  if (agentRan && report.result == ClockSetResult::kNotAllowed) {
    PauseUnlessSignalled(wait.signalDescriptor);
  }
  authorisation.resumeScreen();
  return report;
}
}  // namespace

std::optional<ClockSetReport> SetThroughTimeDateService(std::time_t moment,
                                                        const ClockAuthorisation& authorisation) {
  const SdBusLibrary* sdBus = LoadSdBusLibrary();
  if (sdBus == nullptr) return std::nullopt;
  const Connection connection(*sdBus);
  if (connection.Bus() == nullptr) return std::nullopt;
  const BusWait wait{AnswerTimeOut(), authorisation.signalDescriptor};

  // The service would refuse; asking first spares the user a password prompt for nothing.
  BusAnswer ntp(*sdBus);
  if (AutomaticSyncIsOn(*sdBus, connection.Bus(), wait, ntp)) {
    return ClockSetResult::kAutomaticSync;
  }
  // Only a service that is not there leaves the clock to the caller: one lost or slow may be
  // there all the same, and setting the clock past it would skip its checks.
  if (ServiceIsAbsent(ntp)) return std::nullopt;
  if (auto report = ReportWithoutAnswer(ntp, false)) return report;
  // Any other error of the property leaves the answer to SetTime.
  return AskToSetTime(*sdBus, connection.Bus(), moment, authorisation, wait);
}

}  // namespace korvadel

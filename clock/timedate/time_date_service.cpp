#include "time_date_service.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "sd_bus_library.h"
#include "text_agent.h"

namespace korvadel {

namespace {
constexpr char kService[] = "org.freedesktop.timedate1";
constexpr char kObject[] = "/org/freedesktop/timedate1";
constexpr char kInterface[] = "org.freedesktop.timedate1";
constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;
// No answer in this time is an answer: nobody is asked, so the service has no reason to wait.
constexpr std::uint64_t kAnswerTimeOut = 10 * kMicrosecondsPerSecond;
// A person may take a while to type an administrator's password.
constexpr std::uint64_t kAuthorisationTimeOut = 5 * 60 * kMicrosecondsPerSecond;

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

class Answer {
 public:
  explicit Answer(const SdBusLibrary& sdBus) : sdBus_(sdBus) {}
  ~Answer() { sdBus_.errorFree(&error); }
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;

  template <std::size_t kCount>
  bool IsOneOf(const char* const (&names)[kCount]) const {
    for (const char* name : names) {
      if (sdBus_.errorHasName(&error, name)) return true;
    }
    return false;
  }
  // The bus went away or the service is not on it.
  bool ServiceIsAbsent() const {
    return IsOneOf(kAbsentErrors) || (status < 0 && error.name == nullptr);
  }
  // The service's own words; where it gave none, the error's name, else what the call's status
  // says.
  std::string Message() const {
    if (error.message != nullptr && *error.message != '\0') return error.message;
    if (error.name != nullptr) return error.name;
    return std::strerror(-status);
  }

  int status = 0;
  sd_bus_error error = SD_BUS_ERROR_NULL;

 private:
  const SdBusLibrary& sdBus_;
};

class Connection {
 public:
  explicit Connection(const SdBusLibrary& sdBus) : sdBus_(sdBus) {
    if (sdBus_.openSystem(&bus_) < 0) bus_ = nullptr;
  }
  ~Connection() { sdBus_.flushCloseUnref(bus_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sd_bus* Bus() const { return bus_; }

 private:
  const SdBusLibrary& sdBus_;
  sd_bus* bus_ = nullptr;
};

bool AutomaticSyncIsOn(const SdBusLibrary& sdBus, sd_bus* bus, Answer& answer) {
  int on = 0;
  answer.status =
      sdBus.getPropertyTrivial(bus, kService, kObject, kInterface, "NTP", &answer.error, 'b', &on);
  return answer.status >= 0 && on != 0;
}

void CallSetTime(const SdBusLibrary& sdBus, sd_bus* bus, std::time_t moment, bool interactive,
                 Answer& answer) {
  sd_bus_message* call = nullptr;
  answer.status = sdBus.newMethodCall(bus, &call, kService, kObject, kInterface, "SetTime");
  if (answer.status >= 0) {
    const std::int64_t microseconds = static_cast<std::int64_t>(moment) * kMicrosecondsPerSecond;
    const int relative = 0;
    answer.status = sdBus.append(call, "xbb", microseconds, relative, int{interactive});
  }
  if (answer.status >= 0) {
    answer.status = sdBus.call(bus, call, interactive ? kAuthorisationTimeOut : kAnswerTimeOut,
                               &answer.error, nullptr);
  }
  sdBus.messageUnref(call);
}

std::optional<ClockSetReport> ReportOf(const Answer& answer) {
  if (answer.status >= 0) return ClockSetResult::kSet;
  if (answer.ServiceIsAbsent()) return std::nullopt;
  if (answer.IsOneOf(kAutomaticSyncErrors)) {
    return ClockSetResult::kAutomaticSync;
  }
  if (answer.IsOneOf(kNotAllowedErrors)) return ClockSetResult::kNotAllowed;
  return ClockSetReport{ClockSetResult::kFailed, answer.Message()};
}

std::optional<ClockSetReport> AskToSetTime(const SdBusLibrary& sdBus, sd_bus* bus,
                                           std::time_t moment,
                                           const ClockAuthorisation& authorisation) {
  const bool interactive = authorisation.agent != ClockAuthorisation::Agent::kNone;
  sdBus.setAllowInteractiveAuthorization(bus, interactive);
  Answer answer(sdBus);
  if (authorisation.agent != ClockAuthorisation::Agent::kTerminal) {
    CallSetTime(sdBus, bus, moment, interactive, answer);
    return ReportOf(answer);
  }
  authorisation.suspendScreen();
  {
    const TextAgent agent;
    CallSetTime(sdBus, bus, moment, interactive, answer);
  }
  authorisation.resumeScreen();
  return ReportOf(answer);
}
}  // namespace

std::optional<ClockSetReport> SetThroughTimeDateService(std::time_t moment,
                                                        const ClockAuthorisation& authorisation) {
  const SdBusLibrary* sdBus = LoadSdBusLibrary();
  if (sdBus == nullptr) return std::nullopt;
  const Connection connection(*sdBus);
  if (connection.Bus() == nullptr) return std::nullopt;
  sdBus->setMethodCallTimeout(connection.Bus(), kAnswerTimeOut);

  // The service would refuse; asking first spares the user a password prompt for nothing.
  Answer ntp(*sdBus);
  if (AutomaticSyncIsOn(*sdBus, connection.Bus(), ntp)) {
    return ClockSetResult::kAutomaticSync;
  }
  if (ntp.ServiceIsAbsent()) return std::nullopt;
  return AskToSetTime(*sdBus, connection.Bus(), moment, authorisation);
}

}  // namespace korvadel

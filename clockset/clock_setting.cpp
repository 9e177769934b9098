#include "clock_setting.h"

#include <optional>

#include "calendar.h"
#include "shown_text.h"
#include "two_digits.h"

namespace korvadel {

namespace {
// From 1980, as the kernel refuses a time earlier than 1970 plus its uptime; to 2099, the last
// year of the century that a PC's hardware clock keeps.
constexpr ValueRange kSettableYears{1980, 2099};

struct Field {
  const char* name;  // as its prompt calls it
  ClockWord typed;
  int value;  // as the system gets it
  ValueRange range;
};

// The value as read, and what reached the system where narrowing changed it.
std::string Quoted(const Field& field) {
  const std::string typed = std::to_string(field.typed);
  if (field.value == field.typed) return typed;
  return typed + " (reached the system as " + std::to_string(field.value) + ")";
}

std::optional<std::string> WhyNotInRange(const Field& field) {
  if (field.range.Holds(field.value)) return std::nullopt;
  return std::string(field.name) + " must be " + std::to_string(field.range.first) + " to " +
         std::to_string(field.range.last) + ", not " + Quoted(field) + ".";
}

Field Narrowed(const char* name, ClockWord typed, ValueRange range) {
  return {name, typed, LowByte(typed), range};
}

// The first field, in the order typed, that is not valid.
std::optional<std::string> WhyNotValid(const ClockSetting& setting) {
  const Field fields[] = {
      Narrowed("Hours", setting.hour, kHours),
      Narrowed("Minutes", setting.minute, kMinutes),
      Narrowed("Seconds", setting.second, kSeconds),
      {"Year", setting.year, setting.year, kSettableYears},
      Narrowed("Month", setting.month, kMonths),
  };
  for (const Field& field : fields) {
    if (auto why = WhyNotInRange(field)) return why;
  }
  // By now the month is a real one, as DaysOf needs.
  return WhyNotInRange(Narrowed("Date", setting.day, DaysOf(setting.year, LowByte(setting.month))));
}

std::string SkippedTime(const ClockSetting& setting) {
  return "There is no " + TwoDigits(LowByte(setting.hour)) + ":" +
         TwoDigits(LowByte(setting.minute)) + ":" + TwoDigits(LowByte(setting.second)) + " on " +
         std::to_string(setting.year) + "/" + std::to_string(LowByte(setting.month)) + "/" +
         std::to_string(LowByte(setting.day)) + " here: the clocks go forward over it.";
}

// The system's own words after `lead`, made safe to show and cut to fit one row of the
// programs' length; never a row that ends at its colon.
std::string SystemReason(const std::string& lead, const std::string& message) {
  const std::string reason = ConsoleTextFromOutside(message, kOutsideTextLength - lead.size());
  if (reason.find_first_not_of(' ') == std::string::npos) return lead + "no reason given";
  return lead + reason;
}

const char kNoRight[] = "You have no right to set the system clock.";

std::vector<std::string> NotAllowedRows(const ClockAuthorisation& authorisation) {
  std::vector<std::string> rows = {
      kNoRight, "Only an administrator may, or a user who gives an administrator's password."};
  if (authorisation.agent == ClockAuthorisation::Agent::kNone) {
    rows.push_back("This run could not ask for a password; the window (--window) can.");
  } else {
    rows.push_back("The password was not given, was wrong, or could not be asked for.");
  }
  return rows;
}

// A service lost or late: whether the clock may have been set is all that is known.
ClockSetOutcome UnknownOutcome(const char* what, const char* ifAsked,
                               const ClockSetReport& report) {
  return {false,
          {what, report.serviceAsked
                     ? ifAsked
                     : "It had not been asked to set the clock yet: the clock is as it was."}};
}

ClockSetOutcome OutcomeOf(const ClockSetReport& report, const ClockSetting& setting,
                          const ClockAuthorisation& authorisation) {
  switch (report.result) {
    case ClockSetResult::kSet:
      return {true, {}};
    case ClockSetResult::kSetUntilRestart: {
      ClockSetOutcome outcome{
          true, {"The hardware clock keeps the old time: the change lasts only until a restart."}};
      if (!report.message.empty()) outcome.rows.push_back(report.message);
      return outcome;
    }
    case ClockSetResult::kNoRight:
      return {false, {kNoRight, "Without the time-date service only root may set it."}};
    case ClockSetResult::kNotAllowed:
      return {false, NotAllowedRows(authorisation)};
    case ClockSetResult::kAutomaticSync:
      return {false,
              {"Automatic time synchronisation is on and would put the clock back.",
               "To set the clock by hand, turn it off first: timedatectl set-ntp false"}};
    case ClockSetResult::kNoSuchLocalTime:
      return {false, {SkippedTime(setting)}};
    case ClockSetResult::kInvalidValue:
      return {false, {"The system did not take the new date and time."}};
    case ClockSetResult::kNoAnswer:
      return UnknownOutcome("The time-date service did not answer in time.",
                            "The clock may or may not have been set: the service may still set it.",
                            report);
    case ClockSetResult::kServiceLost:
      return UnknownOutcome(
          "The time-date service or the system bus went away before it answered.",
          "The clock may or may not have been set: the service had been asked to.", report);
    case ClockSetResult::kFailed:
      return {false, {SystemReason("The system did not set the clock: ", report.message)}};
  }
  return {false, {}};
}
}  // namespace

ClockSetOutcome SetClock(ClockService& clock, const ClockSetting& setting,
                         const ClockAuthorisation& authorisation) {
  if (auto why = WhyNotValid(setting)) return {false, {*why}};
  return OutcomeOf(clock.SetClock(setting, authorisation), setting, authorisation);
}

}  // namespace korvadel

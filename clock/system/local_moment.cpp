#include "local_moment.h"

#include <optional>

#include "calendar.h"

namespace korvadel {

namespace {
constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;

std::tm FieldsOf(const ClockSetting& setting) {
  std::tm fields{};
  fields.tm_year = setting.year - 1900;
  fields.tm_mon = LowByte(setting.month) - 1;
  fields.tm_mday = LowByte(setting.day);
  fields.tm_hour = LowByte(setting.hour);
  fields.tm_min = LowByte(setting.minute);
  fields.tm_sec = LowByte(setting.second);
  return fields;
}

bool ShowsFields(std::time_t moment, const std::tm& fields) {
  std::tm shown{};
  localtime_r(&moment, &shown);
  return shown.tm_year == fields.tm_year && shown.tm_mon == fields.tm_mon &&
         shown.tm_mday == fields.tm_mday && shown.tm_hour == fields.tm_hour &&
         shown.tm_min == fields.tm_min && shown.tm_sec == fields.tm_sec;
}

std::time_t UtcOffsetAt(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local.tm_gmtoff;
}
}  // namespace

LocalMoment MomentOf(const ClockSetting& setting) {
  std::tm fields = FieldsOf(setting);
  if (!IsTimeOfDay(fields.tm_hour, fields.tm_min, fields.tm_sec) ||
      !IsDate(setting.year, fields.tm_mon + 1, fields.tm_mday)) {
    return {};
  }
  std::tm utcFields = fields;
  const std::time_t asIfUtc = timegm(&utcFields);
  // The moment is the fields read as UTC less the offset in force then. Offsets never exceed a
  // day, so those of the day before, the moment and the day after are all it can be; a time
  // that none of them shows was skipped. mktime would guess where the offset changes.
  std::optional<std::time_t> first;
  for (const std::time_t probe : {asIfUtc - kSecondsPerDay, asIfUtc, asIfUtc + kSecondsPerDay}) {
    const std::time_t candidate = asIfUtc - UtcOffsetAt(probe);
    if (ShowsFields(candidate, fields) && (!first || candidate < *first)) first = candidate;
  }
  if (!first) return {LocalMoment::Kind::kSkipped};
  return {LocalMoment::Kind::kMoment, *first};
}

}  // namespace korvadel

/*
 * Keeps a date and time as one signed tick count from 1970 and works out the calendar fields from
 * it on demand. The constructor and the other Add methods all go through AddSeconds, which keeps
 * results within the supported years. Now is UtcNow moved by the clock's offset; the kind is a
 * label that arithmetic carries along and comparisons ignore.
 */
#include "framework/util/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/time/clock.h"

namespace tollimo {
namespace {

using TickSpan = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;

// 0001-01-01 00:00:00 and 9999-12-31 23:59:59.
constexpr double FIRST_SECOND = -62'135'596'800;
constexpr double LAST_SECOND = 253'402'300'799;

std::chrono::sys_days DayOf(std::int64_t ticks) {
  // Floor rounds towards the past, so tick -1 falls on 1969-12-31; a plain cast would put it on
  // 1970-01-01.
  return std::chrono::sys_days(std::chrono::floor<std::chrono::days>(TickSpan(ticks)));
}

std::chrono::year_month_day DateOf(std::int64_t ticks) { return DayOf(ticks); }

std::chrono::hh_mm_ss<TickSpan> TimeOf(std::int64_t ticks) {
  return std::chrono::hh_mm_ss(TickSpan(ticks) - DayOf(ticks).time_since_epoch());
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // A day past the month's end runs on into the next month: 30 February 2026 becomes 2 March.
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  *this = AddDays(static_cast<double>(date.time_since_epoch().count()))
              .AddHours(hour)
              .AddMinutes(minute)
              .AddSeconds(second);
}

DateTime DateTime::UtcNow() {
  DateTime now = DateTime().AddSeconds(engine::Clock::UtcNow());
  now._kind = DateTimeKind::Utc;
  return now;
}

DateTime DateTime::Now() {
  DateTime now = UtcNow().AddSeconds(engine::Clock::UtcOffset());
  // AddSeconds copies the kind along with the ticks, so the Utc label must be replaced here.
  now._kind = DateTimeKind::Local;
  return now;
}

int DateTime::Year() const { return static_cast<int>(DateOf(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(_ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOf(_ticks).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOf(_ticks).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOf(_ticks).seconds().count()); }
int DateTime::Millisecond() const {
  return static_cast<int>(TimeOf(_ticks).subseconds() / std::chrono::milliseconds(1));
}
int DateTime::DayOfWeek() const { return static_cast<int>(std::chrono::weekday(DayOf(_ticks)).c_encoding()); }
int DateTime::DayOfYear() const { return static_cast<int>(SecondsSince(DateTime(Year(), 1, 1)) / 86400) + 1; }

DateTime DateTime::Date() const {
  DateTime midnight = *this;
  midnight._ticks = TickSpan(DayOf(_ticks).time_since_epoch()).count();
  return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  const double now = SecondsSince({});
  // Whole seconds and the fraction go separately: a double cannot hold today's date in ticks.
  double whole = 0;
  // The limits are shifted by the current time because the clamp acts on the step, not on the
  // result. Both parts keep the step's sign: -1.5 splits into -1 and -0.5, taking off 10,000,000
  // and 5,000,000 ticks.
  const double fraction = std::modf(std::clamp(seconds, FIRST_SECOND - now, LAST_SECOND - now), &whole);
  DateTime later = *this;
  later._ticks +=
      static_cast<std::int64_t>(whole) * TICKS_PER_SECOND + static_cast<std::int64_t>(fraction * TICKS_PER_SECOND);
  return later;
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Subtracting as integers first keeps small differences between large tick counts exact.
  return static_cast<double>(_ticks - earlier._ticks) / TICKS_PER_SECOND;
}

std::string DateTime::ToShortDateString() const { return fmt::format("{:02}/{:02}/{:04}", Month(), Day(), Year()); }
std::string DateTime::ToLongTimeString() const { return fmt::format("{:02}:{:02}:{:02}", Hour(), Minute(), Second()); }
std::string DateTime::ToString() const { return ToShortDateString() + " " + ToLongTimeString(); }

namespace Util {

std::int64_t CurrentUTCTimestamp() { return ToUnixTimestamp(DateTime::UtcNow()); }
std::int64_t ToUnixTimestamp(DateTime dateTime) { return dateTime.Ticks() / DateTime::TICKS_PER_SECOND; }
DateTime FromUnixTimestamp(std::int64_t seconds) { return DateTime().AddSeconds(static_cast<double>(seconds)); }

TimeComponents GetTimeComponents(std::int64_t time) {
  if (time < 0) return {};
  // 93,784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
  return {static_cast<int>(time / 86400), static_cast<int>(time / 3600 % 24), static_cast<int>(time / 60 % 60),
          static_cast<int>(time % 60)};
}

// 360 seconds are a tenth of an hour, so 20,700 seconds give 57.5, rounded to 58, and 5.8 hours.
double GetTimeZone() { return std::round(engine::Clock::UtcOffset() / 360.0) / 10; }

}  // namespace Util
}  // namespace tollimo

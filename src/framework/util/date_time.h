#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tollimo {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar date and clock time. It is a reading of a clock, not an instant: nothing converts between zones.
class DateTime {
 public:
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

  /// 1970-01-01 00:00.
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// The game's clock, in local time and in UTC.
  static DateTime Now();
  static DateTime UtcNow();

  int Year() const;
  /// 1 to 12.
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  /// 0 is Sunday.
  int DayOfWeek() const;
  /// From 1.
  int DayOfYear() const;
  /// Midnight of this day.
  DateTime Date() const;
  DateTimeKind Kind() const { return _kind; }
  /// Steps of 100 ns since 1970-01-01 00:00.
  std::int64_t Ticks() const { return _ticks; }

  /// Results are held within the years 1 to 9999.
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
  double SecondsSince(DateTime earlier) const;

  /// "12/31/2026", "23:59:05", and the two together.
  std::string ToShortDateString() const;
  std::string ToLongTimeString() const;
  std::string ToString() const;

  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// A duration as a countdown shows it.
struct TimeComponents {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  bool operator==(const TimeComponents&) const = default;
};

namespace Util {

/// Whole seconds since 1970-01-01 00:00 UTC.
std::int64_t CurrentUTCTimestamp();
std::int64_t ToUnixTimestamp(DateTime dateTime);
DateTime FromUnixTimestamp(std::int64_t seconds);
/// All zero for a negative time.
TimeComponents GetTimeComponents(std::int64_t time);
/// The local clock's lead over UTC in hours, to one decimal.
double GetTimeZone();

}  // namespace Util
}  // namespace tollimo

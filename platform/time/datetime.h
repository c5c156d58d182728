#pragma once
// Calendar date-times for saves, timers that run while the game is closed, and
// daily events; WallClock reads the device clock and can be pinned for tests.
//
// A DateTime is a local time plus its offset from UTC, counted in 100 ns ticks
// from 0001-01-01T00:00:00 (proleptic Gregorian calendar, years 1..9999).
// Comparisons and differences go by the UTC instant, so 12:00+01:00 equals
// 11:00Z. Results that would leave years 1..9999 stop at the ends of that
// range, and offsets are kept within +-14:00.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31T23:59:59.9999999
  static constexpr int32_t kMaxOffsetMinutes = 14 * 60;

  int64_t ticks = 0;          // local time
  int32_t offsetMinutes = 0;  // local minus UTC

  static DateTime fromUtcTicks(int64_t utcTicks, int32_t offsetMinutes);
  // Each part out of its range is clamped into it (day 31 of April reads as
  // day 30). subTicks is the fraction of the second, 0..9'999'999.
  static DateTime fromParts(int year, int month, int day, int hour, int minute, int second,
                            int64_t subTicks, int32_t offsetMinutes);
  static bool isLeapYear(int year);
  static int daysInMonth(int year, int month);

  int64_t utcTicks() const { return ticks - int64_t{offsetMinutes} * kTicksPerMinute; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int64_t subTicks() const;

  DateTime addSeconds(double seconds) const;
  DateTime addHours(double hours) const { return addSeconds(hours * 3600.0); }
  DateTime addDays(double days) const { return addSeconds(days * 86400.0); }
  // Midnight of the same local day, same offset.
  DateTime date() const;

  // "2027-01-02T14:05:09.1234567+01:00": seven fraction digits, offset as
  // +hh:mm or -hh:mm (+00:00 for UTC).
  std::string toRoundTrip() const;
  // Reads exactly the form toRoundTrip writes, and also "Z" for +00:00.
  // Anything else, including impossible dates and offsets past 14:00, gives
  // nullopt.
  static std::optional<DateTime> parseRoundTrip(std::string_view text);

  bool operator==(const DateTime& o) const { return utcTicks() == o.utcTicks(); }
  std::strong_ordering operator<=>(const DateTime& o) const { return utcTicks() <=> o.utcTicks(); }
};

// (to - from), by the UTC instants.
double hoursBetween(const DateTime& from, const DateTime& to);
double secondsBetween(const DateTime& from, const DateTime& to);

// The device clock. It can be pinned to a given time (tests, scripted runs),
// after which only advance() moves it.
class WallClock {
 public:
  // Local time with the system's current UTC offset, or the pinned time.
  static DateTime now();
  static void setFixed(DateTime time);
  // Moves the pinned time on (or back, for a negative value); does nothing
  // while the system clock is in use.
  static void advance(double seconds);
  static void useSystem();
  static bool isFixed();
};

}  // namespace plat

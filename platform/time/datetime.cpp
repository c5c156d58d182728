/*
 * Converts between a tick count and calendar fields with whole-day integer arithmetic, and writes
 * and reads one fixed-width text form. Ticks can be set by hand, so the field getters clamp them
 * before splitting them. Parsing rejects what fromParts would clamp, then builds its result
 * through fromParts. WallClock returns a pinned time kept under a mutex, or else turns the
 * system's UTC time into local ticks through fromUtcTicks.
 */
#include "platform/time/datetime.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace plat {
namespace {

// Days from 0001-01-01 to the given date. Counts in 400-year eras that start
// on March 1st, so the leap day falls at the end of each counted year.
constexpr int64_t daysFromCivil(int year, int month, int day) {
  // January and February belong to the counted year before: 2024-02-29 gets y = 2023,
  // monthFromMarch = 11 and dayOfYear = 337 + 28 = 365, the last day.
  int64_t y = year - (month <= 2 ? 1 : 0);
  int64_t era = y / 400;
  int64_t yearOfEra = y - era * 400;
  int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
  // (153 * m + 2) / 5 is the number of days before month m, counted from March: 0 for March, 31
  // for April, 61 for May.
  int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 146097 is the number of days in 400 years. 0001-01-01 gives era 0 and dayOfEra 306, so the
  // result is 0.
  return era * 146097 + dayOfEra - 306;  // 306: days from 0000-03-01 to 0001-01-01
}

struct Civil {
  int year, month, day;
};

// The inverse of daysFromCivil, for days >= 0.
constexpr Civil civilFromDays(int64_t days) {
  int64_t z = days + 306;
  int64_t era = z / 146097;
  int64_t dayOfEra = z - era * 146097;
  // The corrections take out leap days so that dividing by 365 does not run a year ahead: dayOfEra
  // 1460, a leap day, gives 1459 / 365 = 3, where 1460 / 365 would give 4.
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Undoes the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 = 1,
  // April.
  int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// Ties the day count written out in kMaxTicks to the calendar arithmetic, so changing one without
// the other fails to compile.
static_assert(daysFromCivil(10000, 1, 1) * DateTime::kTicksPerDay - 1 == DateTime::kMaxTicks);
static_assert(civilFromDays(daysFromCivil(2024, 2, 29)).day == 29);

constexpr int64_t kUnixEpochTicks = daysFromCivil(1970, 1, 1) * DateTime::kTicksPerDay;

int64_t clampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks); }
int32_t clampOffset(int32_t minutes) {
  return std::clamp(minutes, -DateTime::kMaxOffsetMinutes, DateTime::kMaxOffsetMinutes);
}

// Ticks into the local day, for ticks set out of range by hand too.
int64_t timeOfDay(int64_t ticks) { return clampTicks(ticks) % DateTime::kTicksPerDay; }
Civil civil(int64_t ticks) { return civilFromDays(clampTicks(ticks) / DateTime::kTicksPerDay); }

// Reads `count` ASCII digits at `pos`.
bool readNumber(std::string_view text, size_t pos, size_t count, int64_t& out) {
  // There is no length check here: the text must reach at least pos + count, which parseRoundTrip
  // makes sure of first. On failure out holds only part of the number.
  out = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

}  // namespace

bool DateTime::isLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::fromUtcTicks(int64_t utcTicks, int32_t offsetMinutes) {
  int32_t offset = clampOffset(offsetMinutes);
  // Clamping at an end of the calendar moves the instant: utcTicks 0 with offset -60 would be one
  // hour before local 0, becomes local 0, and so reads back as 01:00 UTC.
  return {clampTicks(utcTicks + int64_t{offset} * kTicksPerMinute), offset};
}

DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                             int64_t subTicks, int32_t offsetMinutes) {
  // Year and month come first because the day's limit depends on them; a month of 13 would make
  // that limit 0, below the lower bound given to std::clamp.
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, daysInMonth(year, month));
  int64_t timeOfDay = std::clamp(hour, 0, 23) * kTicksPerHour +
                      std::clamp(minute, 0, 59) * kTicksPerMinute +
                      std::clamp(second, 0, 59) * kTicksPerSecond +
                      std::clamp<int64_t>(subTicks, 0, kTicksPerSecond - 1);
  return {daysFromCivil(year, month, day) * kTicksPerDay + timeOfDay, clampOffset(offsetMinutes)};
}

int DateTime::year() const { return civil(ticks).year; }
int DateTime::month() const { return civil(ticks).month; }
int DateTime::day() const { return civil(ticks).day; }
int DateTime::hour() const { return static_cast<int>(timeOfDay(ticks) / kTicksPerHour); }
int DateTime::minute() const {
  return static_cast<int>(timeOfDay(ticks) % kTicksPerHour / kTicksPerMinute);
}
int DateTime::second() const {
  return static_cast<int>(timeOfDay(ticks) % kTicksPerMinute / kTicksPerSecond);
}
int64_t DateTime::subTicks() const { return timeOfDay(ticks) % kTicksPerSecond; }

DateTime DateTime::addSeconds(double seconds) const {
  double delta = seconds * static_cast<double>(kTicksPerSecond);
  if (std::isnan(delta)) return *this;
  // Anything past the whole calendar's span just lands on an end of it.
  constexpr double kSpan = static_cast<double>(kMaxTicks) + 1.0;
  // Clamping before rounding keeps llround in range, and with ticks in range the sum stays below
  // about 6.4e18, which int64_t holds.
  delta = std::clamp(delta, -kSpan, kSpan);
  return {clampTicks(ticks + std::llround(delta)), offsetMinutes};
}

DateTime DateTime::date() const {
  int64_t t = clampTicks(ticks);
  return {t - t % kTicksPerDay, offsetMinutes};
}

std::string DateTime::toRoundTrip() const {
  Civil c = civil(ticks);
  // The sign is printed on its own, so hours and minutes come from the absolute value: -90 gives
  // "-01:30".
  int32_t offset = std::abs(offsetMinutes);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", c.year,
                        c.month, c.day, hour(), minute(), second(),
                        static_cast<long long>(subTicks()), offsetMinutes < 0 ? '-' : '+',
                        static_cast<int>(offset / 60), static_cast<int>(offset % 60));
  return std::string(buf, static_cast<size_t>(n));
}

std::optional<DateTime> DateTime::parseRoundTrip(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ss.fffffff then Z or +hh:mm / -hh:mm
  constexpr size_t kOffsetAt = 27;
  // Only 28 or 33 characters pass, so the fixed positions read below are all within the text.
  bool utc = text.size() == kOffsetAt + 1 && text[kOffsetAt] == 'Z';
  bool signedOffset = text.size() == kOffsetAt + 6 &&
                      (text[kOffsetAt] == '+' || text[kOffsetAt] == '-') &&
                      text[kOffsetAt + 3] == ':';
  if (!utc && !signedOffset) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != '.')
    return std::nullopt;

  int64_t year, month, day, hour, minute, second, fraction;
  if (!readNumber(text, 0, 4, year) || !readNumber(text, 5, 2, month) ||
      !readNumber(text, 8, 2, day) || !readNumber(text, 11, 2, hour) ||
      !readNumber(text, 14, 2, minute) || !readNumber(text, 17, 2, second) ||
      !readNumber(text, 20, 7, fraction))
    return std::nullopt;
  // fromParts would turn 2023-02-29 into the 28th, so impossible values are refused here.
  if (year < 1 || month < 1 || month > 12 || day < 1 ||
      day > daysInMonth(static_cast<int>(year), static_cast<int>(month)) || hour > 23 ||
      minute > 59 || second > 59)
    return std::nullopt;

  int32_t offset = 0;
  if (signedOffset) {
    int64_t offsetHours, offsetMinutesPart;
    // Without the limit of 59, "+00:75" would pass as 75 minutes.
    if (!readNumber(text, kOffsetAt + 1, 2, offsetHours) ||
        !readNumber(text, kOffsetAt + 4, 2, offsetMinutesPart) || offsetMinutesPart > 59)
      return std::nullopt;
    offset = static_cast<int32_t>(offsetHours * 60 + offsetMinutesPart);
    if (offset > kMaxOffsetMinutes) return std::nullopt;
    if (text[kOffsetAt] == '-') {
      if (offset == 0) return std::nullopt;  // written as +00:00
      offset = -offset;
    }
  }
  return fromParts(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                   static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second),
                   fraction, offset);
}

double secondsBetween(const DateTime& from, const DateTime& to) {
  // Subtracting as integers first keeps single ticks that would be lost if each large count became
  // a double first.
  return static_cast<double>(to.utcTicks() - from.utcTicks()) /
         static_cast<double>(DateTime::kTicksPerSecond);
}

double hoursBetween(const DateTime& from, const DateTime& to) {
  return static_cast<double>(to.utcTicks() - from.utcTicks()) /
         static_cast<double>(DateTime::kTicksPerHour);
}

namespace {

// The time means something only while fixed is true; the mutex guards both.
struct PinnedClock {
  std::mutex mutex;
  bool fixed = false;
  DateTime time;
};

PinnedClock& pinned() {
  static PinnedClock clock;
  return clock;
}

DateTime systemNow() {
  using Tick = std::chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
  auto now = std::chrono::system_clock::now();
  int64_t sinceEpoch = std::chrono::duration_cast<Tick>(now.time_since_epoch()).count();
  time_t seconds = std::chrono::system_clock::to_time_t(now);
  tm local{};
  // tm_gmtoff is in seconds east of UTC, so 3600 becomes 60 minutes below. If the local time
  // cannot be worked out, the offset falls back to 0.
  long offsetSeconds = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
  return DateTime::fromUtcTicks(kUnixEpochTicks + sinceEpoch,
                                static_cast<int32_t>(offsetSeconds / 60));
}

}  // namespace

DateTime WallClock::now() {
  PinnedClock& clock = pinned();
  {
    std::lock_guard lock(clock.mutex);
    if (clock.fixed) return clock.time;
  }
  return systemNow();
}

void WallClock::setFixed(DateTime time) {
  PinnedClock& clock = pinned();
  std::lock_guard lock(clock.mutex);
  clock.fixed = true;
  clock.time = time;
}

void WallClock::advance(double seconds) {
  PinnedClock& clock = pinned();
  std::lock_guard lock(clock.mutex);
  // Reading and writing under one lock means that two threads advancing at once both count.
  if (clock.fixed) clock.time = clock.time.addSeconds(seconds);
}

void WallClock::useSystem() {
  PinnedClock& clock = pinned();
  std::lock_guard lock(clock.mutex);
  clock.fixed = false;
}

bool WallClock::isFixed() {
  PinnedClock& clock = pinned();
  std::lock_guard lock(clock.mutex);
  return clock.fixed;
}

}  // namespace plat

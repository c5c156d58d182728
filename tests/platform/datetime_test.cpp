/*
 * Checks a date-time value that holds local time in ticks of 100 ns since the start of year 1,
 * next to its UTC offset in minutes, and the wall clock that hands out such values. Values are
 * built from parts or parsed from text, read back field by field and written out again.
 * Comparisons and differences then take the offset out first, while adding and cutting to a date
 * keep it. The clock is static state shared by the whole process, so its tests put the system
 * clock back when they end.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/time/datetime.h"

namespace plat {
namespace {

// --- Calendar ------------------------------------------------------------------

TEST(TimeDateTime, KnownDatesLandOnKnownTicks) {
  EXPECT_EQ(DateTime::fromParts(1, 1, 1, 0, 0, 0, 0, 0).ticks, 0);
  // 719,162 days lie between the two dates, and a day has 864,000,000,000 ticks; their product is
  // the number here.
  EXPECT_EQ(DateTime::fromParts(1970, 1, 1, 0, 0, 0, 0, 0).ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::fromParts(2000, 1, 1, 0, 0, 0, 0, 0).ticks, 630'822'816'000'000'000);
  // The largest value is itself a valid moment, the last tick of the year 9999, and not one past
  // it.
  EXPECT_EQ(DateTime::fromParts(9999, 12, 31, 23, 59, 59, 9'999'999, 0).ticks,
            DateTime::kMaxTicks);
}

// Walks a separate year, month and day counter beside the ticks and compares them on every day.
// The walk trusts daysInMonth for month lengths, so the leap-day count at the end checks that
// function against plain arithmetic.
TEST(TimeDateTime, EveryDayFromYear1To9999FollowsTheLastOne) {
  DateTime day = DateTime::fromParts(1, 1, 1, 0, 0, 0, 0, 0);
  int y = 1, m = 1, d = 1;
  int leapDays = 0;
  for (;;) {
    // ASSERT ends the walk at the first mismatch; with EXPECT one slip could repeat over millions
    // of days.
    ASSERT_EQ(day.year(), y);
    ASSERT_EQ(day.month(), m);
    ASSERT_EQ(day.day(), d);
    if (m == 2 && d == 29) ++leapDays;
    // Leaves after checking the last day but before stepping, so the ticks never run past the end
    // of the calendar.
    if (y == 9999 && m == 12 && d == 31) break;
    if (++d > DateTime::daysInMonth(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
    // Adds raw ticks rather than calling addDays, which stops at the calendar's ends and has its
    // own tests.
    day.ticks += DateTime::kTicksPerDay;
  }
  // 2424 leap years in 1..9999: every fourth, less centuries not divisible by 400.
  EXPECT_EQ(leapDays, 9999 / 4 - 9999 / 100 + 9999 / 400);
}

TEST(TimeDateTime, LeapYearsFollowTheGregorianRule) {
  EXPECT_TRUE(DateTime::isLeapYear(2024));
  // 2000 divides by 400 and keeps its leap day; 1900, and 2100 below, divide by 100 but not by 400
  // and lose it.
  EXPECT_TRUE(DateTime::isLeapYear(2000));
  EXPECT_FALSE(DateTime::isLeapYear(1900));
  EXPECT_FALSE(DateTime::isLeapYear(2023));
  EXPECT_EQ(DateTime::daysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::daysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::daysInMonth(2023, 4), 30);
}

TEST(TimeDateTime, FromPartsClampsEachPartIntoItsRange) {
  // Parts are clamped and never carried over: hour 25 becomes 23, not 1 o'clock the next day. Day
  // 31 falls to 28, the length of February 2023, so the day's limit depends on the year and month.
  // Minute -1 becomes 0, second 99 becomes 59, the fraction stops at 9,999,999 and an offset of
  // 1440 minutes at 840, which is +14:00.
  DateTime clamped = DateTime::fromParts(2023, 2, 31, 25, -1, 99, 20'000'000, 24 * 60);
  EXPECT_EQ(clamped.toRoundTrip(), "2023-02-28T23:00:59.9999999+14:00");
  // Year, month and day start at 1, so zeros there rise to 1 and give the very first tick.
  EXPECT_EQ(DateTime::fromParts(0, 0, 0, 0, 0, 0, 0, 0).ticks, 0);
  EXPECT_EQ(DateTime::fromParts(12000, 1, 1, 0, 0, 0, 0, 0).year(), 9999);
}

// --- Text form -----------------------------------------------------------------

struct RoundTripCase {
  const char* text;
  int year, month, day, hour, minute, second;
  // The part below a second, in ticks: 0 to 9,999,999, which is the seven fraction digits read as
  // one number.
  int64_t subTicks;
  // The sign covers hours and minutes together: -05:30 is -(5 * 60 + 30) = -330, not -270.
  int32_t offsetMinutes;
};

TEST(TimeDateTime, RoundTripTextKeepsEveryField) {
  // The rows include both ends of the calendar, leap days, the offset limits of 14 hours either
  // way, and -00:01, where the hour part alone cannot carry the sign.
  const RoundTripCase cases[] = {
      {"2027-01-02T14:05:09.1234567+01:00", 2027, 1, 2, 14, 5, 9, 1'234'567, 60},
      {"2024-02-29T23:59:59.9999999-05:30", 2024, 2, 29, 23, 59, 59, 9'999'999, -330},
      {"2000-02-29T00:00:00.0000001-14:00", 2000, 2, 29, 0, 0, 0, 1, -840},
      {"0001-01-01T00:00:00.0000000+00:00", 1, 1, 1, 0, 0, 0, 0, 0},
      {"9999-12-31T23:59:59.9999999+14:00", 9999, 12, 31, 23, 59, 59, 9'999'999, 840},
      {"1900-03-01T12:30:45.5000000+05:45", 1900, 3, 1, 12, 30, 45, 5'000'000, 345},
      {"2027-12-31T08:00:00.0000000-00:01", 2027, 12, 31, 8, 0, 0, 0, -1},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<DateTime> parsed = DateTime::parseRoundTrip(c.text);
    // ASSERT, because the checks below dereference the result.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->year(), c.year);
    EXPECT_EQ(parsed->month(), c.month);
    EXPECT_EQ(parsed->day(), c.day);
    EXPECT_EQ(parsed->hour(), c.hour);
    EXPECT_EQ(parsed->minute(), c.minute);
    EXPECT_EQ(parsed->second(), c.second);
    EXPECT_EQ(parsed->subTicks(), c.subTicks);
    EXPECT_EQ(parsed->offsetMinutes, c.offsetMinutes);
    EXPECT_EQ(parsed->toRoundTrip(), c.text);

    // The same fields taken the other way, through fromParts, must give the same ticks and the
    // same text.
    DateTime built = DateTime::fromParts(c.year, c.month, c.day, c.hour, c.minute, c.second,
                                         c.subTicks, c.offsetMinutes);
    EXPECT_EQ(built.ticks, parsed->ticks);
    EXPECT_EQ(built.toRoundTrip(), c.text);
  }
}

TEST(TimeDateTime, ZuluReadsAsUtcAndWritesAsZeroOffset) {
  // Kept out of the table above because the text does not come back unchanged: Z is accepted on
  // reading but written as +00:00.
  std::optional<DateTime> parsed = DateTime::parseRoundTrip("2027-06-15T08:30:00.0000000Z");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->offsetMinutes, 0);
  EXPECT_EQ(parsed->hour(), 8);
  EXPECT_EQ(parsed->toRoundTrip(), "2027-06-15T08:30:00.0000000+00:00");
}

TEST(TimeDateTime, MalformedTextIsRejected) {
  // Unlike fromParts, the parser does not clamp: 31 April or an hour of 24 gives no value at all.
  // The length is fixed too, so a missing digit or a stray space at either end is refused.
  const char* cases[] = {
      "",
      "2027-01-02",
      "2027-01-02T14:05:09.1234567",          // no offset
      "2027-01-02T14:05:09+01:00",            // no fraction
      "2027-01-02T14:05:09.123456+01:00",     // six fraction digits
      "2027-01-02T14:05:09.12345678+01:00",   // eight
      "2027-01-02 14:05:09.1234567+01:00",    // space for T
      "2027-01-02t14:05:09.1234567+01:00",    // lower-case t
      "2027-01-02T14:05:09,1234567+01:00",    // comma
      "2027/01/02T14:05:09.1234567+01:00",
      "2027-1-02T14:05:09.1234567+01:00",
      "27-01-02T14:05:09.1234567+01:00",
      "+2027-01-02T14:05:09.1234567+01:00",
      "2027-+1-02T14:05:09.1234567+01:00",    // sign inside a field
      "0000-01-01T00:00:00.0000000+00:00",    // year 0
      "2027-00-10T00:00:00.0000000+00:00",
      "2027-13-10T00:00:00.0000000+00:00",
      "2027-01-00T00:00:00.0000000+00:00",
      "2027-04-31T00:00:00.0000000+00:00",
      "2023-02-29T00:00:00.0000000+00:00",    // not a leap year
      "1900-02-29T00:00:00.0000000+00:00",
      "2027-01-02T24:00:00.0000000+00:00",
      "2027-01-02T23:60:00.0000000+00:00",
      "2027-01-02T23:59:60.0000000+00:00",    // no leap seconds
      "2027-01-02T14:05:09.1234567z",
      "2027-01-02T14:05:09.1234567+0100",
      "2027-01-02T14:05:09.1234567+1:00",
      "2027-01-02T14:05:09.1234567+01:0",
      "2027-01-02T14:05:09.1234567+01-00",
      "2027-01-02T14:05:09.1234567 01:00",
      "2027-01-02T14:05:09.1234567+01:60",
      "2027-01-02T14:05:09.1234567+14:01",    // beyond any real offset
      "2027-01-02T14:05:09.1234567-15:00",
      "2027-01-02T14:05:09.1234567-00:00",    // written as +00:00
      "2027-01-02T14:05:09.1234567+01:00Z",
      "2027-01-02T14:05:09.1234567Z+01:00",
      " 2027-01-02T14:05:09.1234567+01:00",
      "2027-01-02T14:05:09.1234567+01:00 ",
      "2027-01-02T14:05:09.1234567+01:00\n",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DateTime::parseRoundTrip(text).has_value());
  }
  // Embedded NUL: the view's length counts, not the C string's.
  std::string withNul = "2027-01-02T14:05:09.1234567+01:00";
  // Replaces the first digit of the month. The string keeps its 33 characters, so the parser is
  // handed the full length and has to refuse the NUL itself.
  withNul[5] = '\0';
  EXPECT_FALSE(DateTime::parseRoundTrip(withNul).has_value());
}

// --- Instants and arithmetic ---------------------------------------------------

TEST(TimeDateTime, ComparisonsGoByTheUtcInstant) {
  DateTime paris = *DateTime::parseRoundTrip("2027-03-01T12:00:00.0000000+01:00");
  DateTime london = *DateTime::parseRoundTrip("2027-03-01T11:00:00.0000000Z");
  DateTime later = *DateTime::parseRoundTrip("2027-03-01T11:30:00.0000000+00:00");
  // Noon at +01:00 is 11:00 UTC, so the two are equal although their ticks, which hold local time,
  // lie an hour apart.
  EXPECT_EQ(paris, london);
  EXPECT_NE(paris.ticks, london.ticks);
  EXPECT_LT(london, later);
  EXPECT_GT(later, paris);
  // Keeps the instant and changes the offset: 11:00 UTC seen from 480 minutes behind is 03:00.
  EXPECT_EQ(DateTime::fromUtcTicks(paris.utcTicks(), -480).toRoundTrip(),
            "2027-03-01T03:00:00.0000000-08:00");
}

TEST(TimeDateTime, DifferencesAcrossOffsetsUseUtc) {
  struct Case {
    const char *from, *to;
    double hours;
  };
  // In the first row 10:00 at +02:00 is 08:00 UTC and 10:00 at -03:00 is 13:00 UTC, hence 5 hours.
  // In the second, the local date moves forward but the instant goes back, from 09:00 UTC on 2
  // January to 11:00 UTC on 1 January, hence -22. The last row is a single tick.
  const Case cases[] = {
      {"2027-03-01T10:00:00.0000000+02:00", "2027-03-01T10:00:00.0000000-03:00", 5.0},
      {"2027-01-01T23:00:00.0000000-10:00", "2027-01-02T01:00:00.0000000+14:00", -22.0},
      {"2024-02-28T12:00:00.0000000Z", "2024-03-01T12:00:00.0000000Z", 48.0},
      {"2027-06-01T00:00:00.0000000+05:30", "2027-06-01T00:00:00.0000000+05:30", 0.0},
      {"2027-06-01T00:00:00.0000000Z", "2027-06-01T00:00:00.0000001Z", 1e-7 / 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    DateTime from = *DateTime::parseRoundTrip(c.from);
    DateTime to = *DateTime::parseRoundTrip(c.to);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, which the division and multiplication
    // by 3600 need.
    EXPECT_DOUBLE_EQ(hoursBetween(from, to), c.hours);
    EXPECT_DOUBLE_EQ(secondsBetween(from, to), c.hours * 3600);
  }
}

TEST(TimeDateTime, AddingCrossesMonthYearAndLeapDay) {
  DateTime t = *DateTime::parseRoundTrip("2024-02-28T22:30:00.0000000-05:00");
  EXPECT_EQ(t.addDays(1).toRoundTrip(), "2024-02-29T22:30:00.0000000-05:00");
  EXPECT_EQ(t.addHours(2).toRoundTrip(), "2024-02-29T00:30:00.0000000-05:00");
  EXPECT_EQ(t.addDays(2).toRoundTrip(), "2024-03-01T22:30:00.0000000-05:00");
  // No leap day lies between the two dates, so 365 days is exactly a year here.
  EXPECT_EQ(t.addDays(-365).toRoundTrip(), "2023-02-28T22:30:00.0000000-05:00");
  // One tick is the smallest step a value can hold, and it shows in the last fraction digit.
  EXPECT_EQ(t.addSeconds(1e-7).toRoundTrip(), "2024-02-28T22:30:00.0000001-05:00");
  EXPECT_EQ(t.addSeconds(-0.25).toRoundTrip(), "2024-02-28T22:29:59.7500000-05:00");
  DateTime newYear = *DateTime::parseRoundTrip("2026-12-31T23:59:59.5000000+09:00");
  EXPECT_EQ(newYear.addSeconds(0.5).toRoundTrip(), "2027-01-01T00:00:00.0000000+09:00");
}

TEST(TimeDateTime, AddingStopsAtTheEndsOfTheCalendar) {
  DateTime last = DateTime::fromParts(9999, 12, 31, 12, 0, 0, 0, 0);
  EXPECT_EQ(last.addDays(5).ticks, DateTime::kMaxTicks);
  // That many days fits no 64-bit count, and converting such a double to an integer is undefined
  // in C++, so the limit has to apply before the conversion.
  EXPECT_EQ(last.addDays(1e300).ticks, DateTime::kMaxTicks);
  DateTime first = DateTime::fromParts(1, 1, 1, 12, 0, 0, 0, 0);
  EXPECT_EQ(first.addDays(-5).ticks, 0);
  EXPECT_EQ(first.addDays(-1e300).ticks, 0);
}

TEST(TimeDateTime, DateIsLocalMidnightWithTheSameOffset) {
  DateTime t = *DateTime::parseRoundTrip("2027-05-04T01:30:00.0000000-07:00");
  // Midnight is cut in local time. Cutting at UTC midnight instead would give 17:00 on 3 May at
  // this offset.
  EXPECT_EQ(t.date().toRoundTrip(), "2027-05-04T00:00:00.0000000-07:00");
  EXPECT_EQ(t.date().date().ticks, t.date().ticks);
}

// --- Wall clock ------------------------------------------------------------------

class TimeWallClock : public ::testing::Test {
 protected:
  // TearDown runs even after a failed ASSERT, so a fixed time never leaks into the next test.
  void TearDown() override { WallClock::useSystem(); }
};

TEST_F(TimeWallClock, FixedTimeMovesOnlyWhenAdvanced) {
  DateTime start = *DateTime::parseRoundTrip("2027-01-02T14:05:09.1234567+01:00");
  WallClock::setFixed(start);
  EXPECT_TRUE(WallClock::isFixed());
  EXPECT_EQ(WallClock::now().toRoundTrip(), start.toRoundTrip());
  // Read a second time to show that reading does not move the clock.
  EXPECT_EQ(WallClock::now().toRoundTrip(), start.toRoundTrip());

  // 14:05:09.1234567 plus 90.5 s is 14:06:39.6234567; the offset stays as it was.
  WallClock::advance(90.5);
  EXPECT_EQ(WallClock::now().toRoundTrip(), "2027-01-02T14:06:39.6234567+01:00");
  WallClock::advance(-3600);
  EXPECT_EQ(WallClock::now().toRoundTrip(), "2027-01-02T13:06:39.6234567+01:00");

  // Setting a time replaces the earlier one together with whatever was advanced since.
  WallClock::setFixed(start);
  EXPECT_EQ(WallClock::now().toRoundTrip(), start.toRoundTrip());
}

TEST_F(TimeWallClock, SystemTimeIsTheDeviceClock) {
  // Gives useSystem a fixed time to undo; if it failed to, the clock would still read 2001.
  WallClock::setFixed(DateTime::fromParts(2001, 1, 1, 0, 0, 0, 0, 0));
  WallClock::useSystem();
  EXPECT_FALSE(WallClock::isFixed());
  // A million seconds is more than 11 days, so the bounds of one second below would show it.
  WallClock::advance(1e6);  // ignored while on the system clock

  // The two readings bracket the clock's own, however slowly the test runs.
  time_t before = time(nullptr);
  DateTime now = WallClock::now();
  time_t after = time(nullptr);
  int64_t unixSeconds =
      (now.utcTicks() - DateTime::fromParts(1970, 1, 1, 0, 0, 0, 0, 0).ticks) /
      DateTime::kTicksPerSecond;
  // time() may read a coarser clock, a few milliseconds behind.
  EXPECT_GE(unixSeconds, before - 1);
  EXPECT_LE(unixSeconds, after + 1);

  tm local{};
  ASSERT_NE(localtime_r(&after, &local), nullptr);
  // tm_gmtoff counts seconds east of UTC, the offset here minutes.
  EXPECT_EQ(now.offsetMinutes, local.tm_gmtoff / 60);
}

// A POSIX TZ rule needs no time-zone files, so this runs anywhere.
class TimeWallClockZone : public TimeWallClock {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied into a string, because setenv may invalidate the pointer from getenv. An empty
    // optional records that TZ was not set, which differs from being set to nothing.
    savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    // POSIX counts offsets west of UTC as positive, the opposite of the sign in offsetMinutes.
    setenv("TZ", "LSM+05:30", 1);  // 5:30 behind UTC
    // localtime_r need not reread TZ by itself, so the change is applied explicitly, and again
    // after restoring it.
    tzset();
  }
  void TearDown() override {
    if (savedTz_) {
      setenv("TZ", savedTz_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    // An override hides the base version, so it is called by hand to put the clock back as well.
    TimeWallClock::TearDown();
  }

 private:
  std::optional<std::string> savedTz_;
};

TEST_F(TimeWallClockZone, SystemTimeCarriesANegativeOffset) {
  DateTime now = WallClock::now();
  EXPECT_EQ(now.offsetMinutes, -330);
  // Local ticks are UTC ticks plus the offset, so with a negative offset they come out smaller.
  EXPECT_EQ(now.ticks, now.utcTicks() - 330 * DateTime::kTicksPerMinute);
}

}  // namespace
}  // namespace plat

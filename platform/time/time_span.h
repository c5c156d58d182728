#pragma once
// A length of time, as the game's settings and records hold it.
namespace plat {

struct TimeSpan {
  double seconds = 0;
  static TimeSpan fromHours(double h) { return {h * 3600.0}; }
  static TimeSpan fromMinutes(double m) { return {m * 60.0}; }
  double hours() const { return seconds / 3600.0; }
  double minutes() const { return seconds / 60.0; }
  bool operator==(const TimeSpan&) const = default;
  auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace plat

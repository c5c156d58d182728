#pragma once
// The fingers on the screen, frame by frame: each finger's reports become
// the phases Began, Moved, Stationary and Ended (or Canceled), with the
// movement and time since the last change and a count of quick taps.
#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/report_queue.h"

namespace plat {

class TouchTracker {
 public:
  // A second tap counts on the first when it comes down this soon after the
  // first one ended, and this near it.
  static constexpr double kMultiTapSeconds = 0.5;
  static constexpr float kMultiTapPixels = 50;

  void report(int id, Vec2 position, bool held);
  void release(int id);
  void cancelAll();
  std::optional<Vec2> reportedPosition(int id) const;

  // Moves to the next frame; `now` and `seconds` are unscaled time.
  void advance(float seconds, double now);
  // Listed in the order the fingers came down; ended ones for one frame.
  const std::vector<Touch>& touches() const { return touches_; }

 private:
  struct Report {
    Vec2 position;
    bool held = false;
    bool canceled = false;
    bool operator==(const Report&) const = default;
  };
  struct Finger {
    int id = 0;
    ReportQueue<Report> reports;
    Touch touch;
    bool listed = false;  // in this frame's touches
    float sinceChange = 0;
  };
  struct LastTap {
    Vec2 position;
    double endTime = -1e9;
    int count = 0;
  };
  Finger* find(int id);
  const Finger* find(int id) const;
  void step(Finger&, float seconds, double now);
  int tapCountAt(Vec2 position, double now) const;

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  LastTap lastTap_;
};

}  // namespace plat

#pragma once
// The states a device reported for one input since the last frame, taken
// one per frame, so that every report is seen in a frame of its own.
#include <deque>

namespace plat {

template <class State>
class ReportQueue {
 public:
  // A report that repeats the last reported state is dropped.
  void report(const State& s) {
    if (!(s == latest())) queued_.push_back(s);
  }
  // Moves to the next frame; false when nothing was waiting.
  bool advance() {
    if (queued_.empty()) return false;
    current_ = queued_.front();
    queued_.pop_front();
    return true;
  }
  const State& current() const { return current_; }  // this frame
  const State& latest() const { return queued_.empty() ? current_ : queued_.back(); }
  bool pending() const { return !queued_.empty(); }

 private:
  std::deque<State> queued_;
  State current_{};
};

}  // namespace plat

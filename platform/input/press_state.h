#pragma once
// One on/off input (a key, a virtual button) as the game sees it, frame by
// frame. The device reports changes whenever they happen; each frame takes at
// most one of them, so a press and release between two frames still shows as
// a frame with the press followed by a frame with the release.
#include <deque>

namespace plat {

class PressState {
 public:
  // The device says the input is now held (or not). Repeats are ignored.
  void report(bool held);
  // Moves to the next frame: takes the oldest reported change, if any.
  void advance();
  // Drops the reported changes that no frame has taken yet (focus lost).
  void clearReports() { queued_.clear(); }

  bool held() const { return held_; }
  bool down() const { return down_; }  // went down this frame
  bool up() const { return up_; }      // went up this frame

 private:
  std::deque<bool> queued_;
  bool held_ = false, down_ = false, up_ = false;
};

}  // namespace plat

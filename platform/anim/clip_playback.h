#pragma once
// One clip being played: where it is (whole loops done and the place in the
// current one) and which of its events the playback passed. Shared by the
// animator's states and the legacy clip player.
#include <vector>

#include "platform/anim/anim_clip.h"

namespace plat {

class ClipPlayback {
 public:
  // `clip` may be null (a state without a clip): nothing moves, no events.
  // A normalised time above 1 means the end of a clip that does not loop and
  // the fractional part for one that does; NaN means 0.
  void start(const AnimClip* clip, float length, bool loop, float speed, float normalizedTime);

  // Moves on by `seconds` (times the speed), appending every event passed,
  // in order, also over several loops in one go.
  void advance(float seconds, std::vector<const AnimEvent*>& passed);

  const AnimClip* clip() const { return clip_; }
  bool loops() const { return loop_; }
  float seconds() const { return seconds_; }  // in the current loop
  double normalizedTime() const { return loops_ + static_cast<double>(seconds_) / length_; }
  bool atEnd() const { return !loop_ && seconds_ >= length_; }

 private:
  // Playback at a tiny length could otherwise wrap without end in one frame.
  static constexpr int kMaxLoopsPerAdvance = 1000;
  void collectEvents(float from, float to, std::vector<const AnimEvent*>& passed) const;

  const AnimClip* clip_ = nullptr;
  float length_ = 1;
  bool loop_ = false;
  float speed_ = 1;
  int loops_ = 0;
  float seconds_ = 0;
  bool atStart_ = true;  // events right at `seconds_` are still to come
};

}  // namespace plat

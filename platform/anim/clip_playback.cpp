/*
 * Turns elapsed time into a place in a clip, a loop count and a list of events passed. start()
 * sets the place; advance() walks on in stretches that stop at the clip's end, wrapping if it
 * loops.
 */
#include "platform/anim/clip_playback.h"

#include <algorithm>
#include <cmath>

namespace plat {

void ClipPlayback::start(const AnimClip* clip, float length, bool loop, float speed, float normalizedTime) {
  clip_ = clip;
  length_ = length > 0 ? length : 1.0f;
  loop_ = loop;
  speed_ = speed;
  loops_ = 0;
  float t = std::isnan(normalizedTime) ? 0.0f : std::max(normalizedTime, 0.0f);
  // Looping keeps the fraction, so 2.25 starts at a quarter; otherwise 2.25 becomes 1, the end.
  if (loop_) t -= std::floor(t);
  else t = std::min(t, 1.0f);
  seconds_ = t * length_;
  // Jumping straight to the end of a clip that stops there passes nothing.
  atStart_ = !atEnd();
}

void ClipPlayback::collectEvents(float from, float to, std::vector<const AnimEvent*>& passed) const {
  if (!clip_) return;
  // A stretch normally leaves out its start, whose events the previous one passed; atStart_
  // includes it after a fresh start or a wrap.
  for (const AnimEvent& e : clip_->events)
    if ((atStart_ ? e.time >= from : e.time > from) && e.time <= to) passed.push_back(&e);
}

void ClipPlayback::advance(float seconds, std::vector<const AnimEvent*>& passed) {
  float left = seconds * speed_;
  // With length 1, moving 0.5 from 0.75 first reaches 1, then wraps and ends at 0.25 with one more
  // loop counted. A speed of 0 or below never enters the loop.
  for (int pass = 0; left > 0 && !atEnd() && pass < kMaxLoopsPerAdvance; ++pass) {
    float room = length_ - seconds_;
    bool reachesEnd = left >= room;
    float to = reachesEnd ? length_ : seconds_ + left;
    collectEvents(seconds_, to, passed);
    atStart_ = false;
    left -= to - seconds_;
    seconds_ = to;
    if (reachesEnd && loop_) {
      ++loops_;
      seconds_ = 0;
      atStart_ = true;
    }
  }
}

}  // namespace plat

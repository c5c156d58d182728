/*
 * Queues reports for each finger and turns at most one per finger and frame into a touch phase.
 * report, release and cancelAll only add to the queues; advance steps the fingers, rebuilds
 * touches_ and forgets those that are finished. lastTap_ is shared between fingers, so a double
 * tap counts even when its two taps have different ids.
 */
#include "platform/input/touch_tracker.h"

#include <algorithm>

namespace plat {
namespace {

bool isDown(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }

}  // namespace

TouchTracker::Finger* TouchTracker::find(int id) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  return it == fingers_.end() ? nullptr : &*it;
}

const TouchTracker::Finger* TouchTracker::find(int id) const {
  return const_cast<TouchTracker*>(this)->find(id);
}

void TouchTracker::report(int id, Vec2 position, bool held) {
  Finger* f = find(id);
  if (!f) {
    if (!held) return;
    f = &fingers_.emplace_back();
    f->id = id;
  }
  // A finger off the screen has no position to move.
  if (!held && !f->reports.latest().held) return;
  f->reports.report({position, held, false});
}

void TouchTracker::release(int id) {
  // Lifts the finger at its last reported position, which a frame may not have taken yet.
  if (Finger* f = find(id); f && f->reports.latest().held) report(id, f->reports.latest().position, false);
}

void TouchTracker::cancelAll() {
  for (Finger& f : fingers_)
    if (f.reports.latest().held) f.reports.report({f.reports.latest().position, false, true});
}

std::optional<Vec2> TouchTracker::reportedPosition(int id) const {
  const Finger* f = find(id);
  if (!f || !f->reports.latest().held) return std::nullopt;
  return f->reports.latest().position;
}

// After a tap with count 1 that ended at 2.0 s, a touch 30 pixels away counts 2 at 2.4 s but 1 at
// 2.6 s. The initial endTime lies so far back that the first touch counts 1.
int TouchTracker::tapCountAt(Vec2 position, double now) const {
  bool soon = now - lastTap_.endTime <= kMultiTapSeconds;
  bool near = (position - lastTap_.position).length() <= kMultiTapPixels;
  return soon && near ? lastTap_.count + 1 : 1;
}

void TouchTracker::step(Finger& f, float seconds, double now) {
  Touch& t = f.touch;
  // Read before `t` is changed below, since the phase still tells of the previous frame.
  bool wasDown = f.listed && isDown(t);
  f.sinceChange += seconds;
  if (!f.reports.advance()) {
    // With no new report, a finger that ended last frame leaves the list, and one still down
    // becomes Stationary.
    f.listed = wasDown;
    if (!wasDown) return;
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2::zero();
    t.deltaTime = f.sinceChange;
    return;
  }
  const Report& r = f.reports.current();
  f.listed = true;
  if (!wasDown) {
    t = Touch{};
    t.fingerId = f.id;
    t.rawPosition = r.position;
    t.tapCount = tapCountAt(r.position, now);
    t.phase = TouchPhase::Began;
  } else if (r.held) {
    t.phase = TouchPhase::Moved;
  } else {
    t.phase = r.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    // A canceled touch leaves lastTap_ alone, so it cannot be the first half of a double tap.
    if (!r.canceled) lastTap_ = {r.position, now, t.tapCount};
  }
  // Has to come before `t.position` is overwritten, as it needs the old place.
  t.deltaPosition = wasDown ? r.position - t.position : Vec2::zero();
  t.deltaTime = wasDown ? f.sinceChange : 0.0f;
  t.position = r.position;
  f.sinceChange = 0;
}

void TouchTracker::advance(float seconds, double now) {
  touches_.clear();
  for (Finger& f : fingers_) {
    step(f, seconds, now);
    if (f.listed) touches_.push_back(f.touch);
  }
  std::erase_if(fingers_, [](const Finger& f) { return !f.listed && !f.reports.pending(); });
}

}  // namespace plat

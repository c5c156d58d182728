/*
 * Turns mouse reports into per-frame state. The setters copy the latest report, change their own
 * part and queue the result; advance takes one report a frame, merges in the finger and works out
 * which buttons went down or up. Scrolling skips the queue and is summed instead.
 */
#include "platform/input/mouse_tracker.h"

namespace plat {
namespace {

// Both edges compare against the previous `was`, so it has to be overwritten last.
void press(bool held, bool& was, bool& down, bool& up) {
  down = held && !was;
  up = !held && was;
  was = held;
}

}  // namespace

void MouseTracker::setButton(int button, bool held) {
  if (!valid(button)) return;
  Report r = reports_.latest();
  r.held[button] = held;
  reports_.report(r);
}

void MouseTracker::setPosition(Vec2 p) {
  Report r = reports_.latest();
  r.position = p;
  reports_.report(r);
}

void MouseTracker::report(Vec2 position, bool leftHeld) {
  Report r = reports_.latest();
  r.position = position;
  r.held[0] = leftHeld;
  reports_.report(r);
}

void MouseTracker::advance(const Touch* finger) {
  Vec2 before = reports_.current().position;
  reports_.advance();
  const Report& r = reports_.current();
  deviceDelta_ = r.position - before;

  bool fingerDown = finger && finger->phase != TouchPhase::Ended && finger->phase != TouchPhase::Canceled;
  for (int b = 0; b < kButtonCount; ++b) {
    bool held = r.held[b] || (b == 0 && fingerDown);
    press(held, buttons_[b].held, buttons_[b].down, buttons_[b].up);
  }
  // Kept apart from buttons_[0], which a finger can also hold, so that devicePointer tells of the
  // device alone.
  press(r.held[0], deviceLeft_.held, deviceLeft_.down, deviceLeft_.up);

  // After a finger lifts, the pointer stays where it was until the mouse moves.
  if (finger) {
    position_ = finger->position;
    delta_ = finger->deltaPosition;
  } else {
    if (deviceDelta_ != Vec2::zero()) position_ = r.position;
    delta_ = deviceDelta_;
  }
  scroll_ = pendingScroll_;
  pendingScroll_ = Vec2::zero();
}

std::optional<Pointer> MouseTracker::devicePointer() const {
  // Testing `up` too gives the release a frame of its own, with a pointer that is no longer held.
  if (!deviceLeft_.held && !deviceLeft_.up) return std::nullopt;
  const Vec2 p = reports_.current().position;
  return Pointer{-1, p, deviceDelta_, deviceLeft_.held, deviceLeft_.down, deviceLeft_.up};
}

}  // namespace plat

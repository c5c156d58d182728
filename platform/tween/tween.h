#pragma once
// Tweens: a value moved to a target over a time, in scaled seconds (they stand
// still at time scale 0), advanced once a frame after the late steps.
//
//   plat::Tween::moveAnchored(panel, {0, 120}, 0.5f, true);          // snapped to whole units
//   plat::Tween::moveAnchored(panel, {0, 0}, 0.5f).delay(0.25f);     // then back, after 0.25 s
//   plat::Tween::scaleTo(icon.transform(), {2, 2, 2}, 1).onComplete(*this, [this] { Pop(); });
//
// Rules:
//  - A tween starts after its delay, from the value the property has then.
//    Tweens step in the order they were made, in the animation phase; one
//    made before that phase takes its first step in the same frame.
//  - When a tween starts, every older tween on the same property of the same
//    target is cancelled, waiting or moving: the newer one wins.
//  - With snapping, every step's value is rounded to whole units (halves to
//    even); the last step sets the end value exactly, with or without.
//  - The completion call runs after the last step. A cancelled tween, or one
//    whose target was removed, never calls it; nor does one whose owner
//    (when given) was removed.
// Without a running engine nothing moves and the handles read as stopped.
#include <cstdint>
#include <functional>

#include "platform/math/vec.h"

namespace plat {

class Component;
class Panel;
class Transform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}

  // Waiting for its delay or moving.
  bool running() const;
  // Stops it where it is, without its completion call.
  void kill();

  // Set right after making the tween (they apply from the next step).
  TweenHandle& delay(float seconds);
  TweenHandle& ease(Ease);
  TweenHandle& onComplete(std::function<void()>);
  TweenHandle& onComplete(const Component& owner, std::function<void()>);

  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

struct Tween {
  // A UI panel's anchored position to `to` in `seconds`.
  static TweenHandle moveAnchored(Panel&, Vec2 to, float seconds, bool snapToWhole = false);
  // An object's local scale to `to` in `seconds`.
  static TweenHandle scaleTo(Transform&, Vec3 to, float seconds);
  // Cancels every tween of that target.
  static void killAll(const Component& target);
  // Tweens of that target that are waiting or moving.
  static int runningOn(const Component& target);
};

}  // namespace plat

/*
 * Moves its object to a place behind and above the target, then turns it to look there.
 * wantedPosition() works out the place; onLateFrame() closes a share of the gap, while snap()
 * closes all of it.
 */
#include "platform/character/follow_camera.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace plat {

PLAT_REGISTER(FollowCamera, r) {
  using F = FollowCamera;
  r.field("target", &F::target);
  r.field("distance", &F::distance);
  r.field("height", &F::height);
  r.field("smoothing", &F::smoothing);
  r.field("lookOffset", &F::lookOffset);
}

Vec3 FollowCamera::wantedPosition() const {
  const SceneObject* t = target.get();
  if (!t) return transform().position();
  const Transform& pose = t->transform();
  // Flattened so that a tilting target does not swing the camera up or down. A target facing
  // straight up or down leaves almost nothing to normalize, so the world's forward stands in.
  Vec3 behind = m::projectOnPlane(pose.forward(), Vec3::up());
  behind = behind.sqrLength() > 1e-8f ? behind.normalized() : Vec3::forward();
  return pose.position() - behind * distance + Vec3::up() * height;
}

void FollowCamera::snap() {
  const SceneObject* t = target.get();
  if (!t) return;
  transform().setPosition(wantedPosition());
  transform().lookAt(t->transform().position() + lookOffset);
}

void FollowCamera::onLateFrame() {
  const SceneObject* t = target.get();
  if (!t) return;
  const float dt = Time::delta();
  // Closing the same share of the gap per second whatever the frame rate.
  const float share = smoothing <= 0 ? 1.0f : 1.0f - std::exp(-smoothing * dt);
  // With smoothing 5 and a frame of 0.02 s the share is 1 - e^-0.1, about 0.095.
  transform().setPosition(m::lerp(transform().position(), wantedPosition(), share));
  transform().lookAt(t->transform().position() + lookOffset);
}

}  // namespace plat

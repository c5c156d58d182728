#pragma once
// Rotations as unit quaternions.
//
// Conventions used throughout the engine:
//  - Axes: X right, Y up, Z forward. The frame is left-handed, as seen by the
//    player: looking along +Z with +Y up, +X is on the right.
//  - A positive angle turns clockwise when seen from the positive end of the
//    axis, looking back at the origin (left-hand rule). Concretely:
//      about Y (yaw):   forward (+Z) turns towards right (+X);
//      about X (pitch): forward (+Z) turns towards down (-Y), so a positive
//                       pitch looks down;
//      about Z (roll):  right (+X) turns towards up (+Y).
//    The arithmetic is the usual quaternion arithmetic; only the reading of
//    the axes is left-handed.
//  - Euler angles are degrees (x = pitch, y = yaw, z = roll) applied about the
//    fixed world axes in the order roll (z), then pitch (x), then yaw (y):
//    euler(e) == angleAxis(e.y, up) * angleAxis(e.x, right) * angleAxis(e.z, forward).
//  - a * b means "rotate by b, then by a": (a * b) * v == a * (b * v).
//  - toEuler() reads back each angle in [0, 360), with pitch in [0, 90] or
//    [270, 360). When pitch is (within float noise of) +-90 degrees, yaw and
//    roll turn about the same axis; toEuler() then puts the whole turn into
//    yaw and returns roll 0.
#include "platform/math/vec.h"

namespace plat {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat identity() { return {0, 0, 0, 1}; }
  static Quat euler(Vec3 degrees);
  // A zero axis gives identity.
  static Quat angleAxis(float degrees, Vec3 axis);
  // The rotation that turns +Z to `forward` and +Y as close to `up` as it
  // can. A zero forward gives identity; an up parallel to forward gives the
  // shortest turn from +Z to forward.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
  // The shortest rotation turning direction `from` to direction `to`. A zero
  // vector gives identity; opposite directions turn 180 degrees about an
  // axis perpendicular to `from`.
  static Quat fromTo(Vec3 from, Vec3 to);

  Vec3 toEuler() const;
  Quat inverse() const;
  // A zero quaternion normalizes to identity.
  Quat normalized() const;

  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Rotates v; expects a unit quaternion.
  constexpr Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  // Exact comparison of the components; see approxEqual for rotations.
  constexpr bool operator==(const Quat&) const = default;
};

constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// The angle in degrees, 0..180, of the rotation taking a to b.
float angle(Quat a, Quat b);

// True when a and b are the same rotation to within eps per component; q and
// -q are the same rotation.
bool approxEqual(Quat a, Quat b, float eps = 1e-4f);

}  // namespace plat

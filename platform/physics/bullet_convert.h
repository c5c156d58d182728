#pragma once
// Conversions between the engine's value types and Bullet's.
#include <LinearMath/btTransform.h>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace plat {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 fromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat fromBt(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }

// A world pose without scale.
struct Pose {
  Vec3 position;
  Quat rotation;
  bool operator==(const Pose&) const = default;
  btTransform toBt() const { return btTransform(plat::toBt(rotation), plat::toBt(position)); }
};

}  // namespace plat

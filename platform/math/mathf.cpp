#include "platform/math/mathf.h"

#include <algorithm>
#include <climits>

namespace plat::m {
namespace {

// Angle in radians between two non-zero vectors; accurate near 0 and pi,
// where acos of the dot product is not.
float angleBetween(Vec3 a, Vec3 b) { return std::atan2(cross(a, b).length(), dot(a, b)); }

// Unit direction `dir` turned by `radians` in the plane that holds it and
// `towards` (both unit), in the direction of `towards`.
Vec3 turn(Vec3 dir, Vec3 towards, float radians) {
  Vec3 side = (towards - dir * dot(dir, towards)).normalized();
  if (side == Vec3::zero()) side = anyPerpendicular(dir);  // parallel or opposite
  return (dir * std::cos(radians) + side * std::sin(radians)).normalized();
}

// Shortest-path slerp without clamping t.
Quat slerpUnclamped(Quat a, Quat b, float t) {
  float d = dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {  // nearly the same rotation: a normalized lerp is exact enough
    wa = 1 - t;
    wb = t;
  } else {
    float theta = std::acos(d);
    float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .normalized();
}

}  // namespace

float inverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return clamp01((v - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
  float gap = target - current;
  if (std::abs(gap) <= maxDelta) return target;
  return current + (gap > 0 ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
  Vec3 gap = to - from;
  float dist = gap.length();
  if (dist <= maxDistance || dist == 0) return to;
  return from + gap * (maxDistance / dist);
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  t = clamp01(t);
  return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}

Vec3 slerp(Vec3 a, Vec3 b, float t) {
  t = clamp01(t);
  float la = a.length(), lb = b.length();
  if (la == 0 || lb == 0) return lerp(a, b, t);
  Vec3 da = a / la, db = b / lb;
  Vec3 dir = turn(da, db, angleBetween(da, db) * t);
  return dir * std::lerp(la, lb, t);
}

Vec3 rotateTowards(Vec3 from, Vec3 to, float maxRadians, float maxMagnitudeDelta) {
  float lf = from.length(), lt = to.length();
  if (lf == 0 || lt == 0) return moveTowards(from, to, maxMagnitudeDelta);
  float length = moveTowards(lf, lt, maxMagnitudeDelta);
  Vec3 df = from / lf, dt = to / lt;
  float gap = angleBetween(df, dt);
  if (gap <= maxRadians) {
    if (length == lt) return to;
    return dt * length;
  }
  // A negative step turns away, but no further than the opposite direction.
  float turned = std::max(maxRadians, gap - kPi);
  return turn(df, dt, turned) * length;
}

Quat slerp(Quat a, Quat b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
  float gap = angle(from, to);
  if (gap <= maxDegrees || gap == 0) return to;
  return slerpUnclamped(from, to, maxDegrees / gap);
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
  float sqr = normal.sqrLength();
  if (sqr == 0) return v;
  return v - normal * (dot(v, normal) / sqr);
}

Vec3 anyPerpendicular(Vec3 v) {
  Vec3 helper = std::abs(v.x) < 0.9f * v.length() ? Vec3::right() : Vec3::up();
  return cross(v, helper).normalized();
}

float repeat(float t, float length) {
  if (!(length > 0)) return 0.0f;
  float r = std::fmod(t, length);
  if (r < 0) r += length;
  if (r >= length) r = 0;  // a tiny negative t can round up to `length`
  return r + 0.0f;         // no -0
}

float deltaAngle(float a, float b) {
  float d = repeat(b - a, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

int roundToInt(float v) {
  if (std::isnan(v)) return 0;
  float r = std::round(v);  // halves away from zero
  if (std::abs(v - std::trunc(v)) == 0.5f) r = 2.0f * std::round(v / 2.0f);
  if (r >= 2147483648.0f) return INT_MAX;
  if (r < -2147483648.0f) return INT_MIN;
  return static_cast<int>(r);
}

}  // namespace plat::m

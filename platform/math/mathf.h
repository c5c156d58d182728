#pragma once
// Scalar and vector helpers for gameplay code: clamping, interpolation,
// stepping towards a target, angle arithmetic.
//
// The "towards" helpers never overshoot: once the target is within the step
// they return the target itself, exactly. A negative step moves away instead.
#include <cmath>
#include <numbers>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace plat::m {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

// Exact at both ends: lerpUnclamped(a, b, 1) == b.
inline float lerpUnclamped(float a, float b, float t) { return std::lerp(a, b, t); }
inline float lerp(float a, float b, float t) { return std::lerp(a, b, clamp01(t)); }
// Where v lies between a and b, clamped to 0..1; 0 when a == b.
float inverseLerp(float a, float b, float v);

float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);

Vec3 lerp(Vec3 a, Vec3 b, float t);
// Spherical interpolation of two points seen from the origin: the direction
// turns along the great circle while the length goes linearly from |a| to
// |b|. t is clamped to 0..1. A zero vector makes it a plain lerp.
Vec3 slerp(Vec3 a, Vec3 b, float t);
// Turns the direction of `from` towards `to` by at most maxRadians and moves
// its length towards |to| by at most maxMagnitudeDelta. With a zero vector at
// either end there is no direction to turn, and it moves like moveTowards.
Vec3 rotateTowards(Vec3 from, Vec3 to, float maxRadians, float maxMagnitudeDelta);

// Shortest-path interpolation between rotations, t clamped to 0..1.
Quat slerp(Quat a, Quat b, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

// v with its component along `normal` removed; v itself for a zero normal.
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
// Some unit vector perpendicular to `v` (which should not be zero).
Vec3 anyPerpendicular(Vec3 v);

// t wrapped into [0, length); 0 when length is not positive.
float repeat(float t, float length);
// The shortest turn from angle a to angle b, degrees in (-180, 180].
float deltaAngle(float a, float b);
// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4). Values beyond int
// saturate; NaN gives 0.
int roundToInt(float v);

inline bool approx(float a, float b, float eps = 1e-5f) { return std::abs(a - b) <= eps; }

}  // namespace plat::m

#include "platform/math/quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/math/mathf.h"

namespace plat {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// When cos(pitch) is below this, yaw and roll turn about the same axis and
// toEuler() gives the whole turn to yaw. It is well above the float noise of
// a quaternion meant to sit on the pole, and small enough that dropping roll
// there moves the rotation by at most 1e-5 radians.
constexpr double kPoleCos = 1e-5;

// The rotations are built and taken apart in double, so that a float
// quaternion round-trips through Euler angles to within float noise.
struct DQuat {
  double x = 0, y = 0, z = 0, w = 1;

  DQuat operator*(const DQuat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  DQuat normalized() const {
    double len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len == 0) return {};
    return {x / len, y / len, z / len, w / len};
  }
  Quat toFloat() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
            static_cast<float>(w)};
  }
  static DQuat of(Quat q) { return {q.x, q.y, q.z, q.w}; }
};

struct DVec {
  double x = 0, y = 0, z = 0;

  static DVec of(Vec3 v) { return {v.x, v.y, v.z}; }
  double length() const { return std::sqrt(x * x + y * y + z * z); }
  DVec operator*(double s) const { return {x * s, y * s, z * s}; }
};

double dotD(DVec a, DVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
DVec crossD(DVec a, DVec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

DQuat axisRotation(DVec unitAxis, double radians) {
  double s = std::sin(radians / 2);
  return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(radians / 2)};
}

// Rotation whose matrix has the given (orthonormal) columns.
DQuat fromBasis(DVec right, DVec up, DVec fwd) {
  double m00 = right.x, m01 = up.x, m02 = fwd.x;
  double m10 = right.y, m11 = up.y, m12 = fwd.y;
  double m20 = right.z, m21 = up.z, m22 = fwd.z;
  double trace = m00 + m11 + m22;
  DQuat q;
  if (trace > 0) {
    double s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
  } else if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    double s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    double s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
  }
  return q.normalized();
}

// Degrees in [0, 360), never -0.
float wrapDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  float f = static_cast<float>(d);
  if (f >= 360.0f) f = 0.0f;
  return f + 0.0f;
}

}  // namespace

Quat Quat::euler(Vec3 degrees) {
  DQuat yaw = axisRotation({0, 1, 0}, degrees.y * kDegToRad);
  DQuat pitch = axisRotation({1, 0, 0}, degrees.x * kDegToRad);
  DQuat roll = axisRotation({0, 0, 1}, degrees.z * kDegToRad);
  return (yaw * pitch * roll).toFloat();
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  DVec a = DVec::of(axis);
  double len = a.length();
  if (len == 0) return identity();
  return axisRotation(a * (1 / len), degrees * kDegToRad).toFloat();
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  DVec f = DVec::of(forward);
  double flen = f.length();
  if (flen == 0) return identity();
  f = f * (1 / flen);
  DVec r = crossD(DVec::of(up), f);
  double rlen = r.length();
  if (rlen < 1e-9) return fromTo(Vec3::forward(), forward);
  r = r * (1 / rlen);
  return fromBasis(r, crossD(f, r), f).toFloat();
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
  DVec a = DVec::of(from), b = DVec::of(to);
  double alen = a.length(), blen = b.length();
  if (alen == 0 || blen == 0) return identity();
  a = a * (1 / alen);
  b = b * (1 / blen);
  double d = dotD(a, b);
  if (1 + d < 1e-12) {
    // Opposite: any axis perpendicular to `from` gives a shortest turn.
    Vec3 axis = m::anyPerpendicular(from);
    return {axis.x, axis.y, axis.z, 0};
  }
  DVec c = crossD(a, b);
  return DQuat{c.x, c.y, c.z, 1 + d}.normalized().toFloat();
}

Vec3 Quat::toEuler() const {
  DQuat q = DQuat::of(*this).normalized();
  // Entries of the rotation matrix R = Ry(yaw) * Rx(pitch) * Rz(roll):
  //   R12 = -sin(pitch), R10 = cos(pitch) sin(roll), R11 = cos(pitch) cos(roll),
  //   R02 = sin(yaw) cos(pitch), R22 = cos(yaw) cos(pitch).
  double r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  double r01 = 2 * (q.x * q.y - q.w * q.z);
  double r02 = 2 * (q.x * q.z + q.w * q.y);
  double r10 = 2 * (q.x * q.y + q.w * q.z);
  double r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  double r12 = 2 * (q.y * q.z - q.w * q.x);
  double r22 = 1 - 2 * (q.x * q.x + q.y * q.y);

  double sinPitch = std::clamp(-r12, -1.0, 1.0);
  double cosPitch = std::hypot(r10, r11);
  double pitch, yaw, roll;
  if (cosPitch > kPoleCos) {
    pitch = std::atan2(sinPitch, cosPitch);
    yaw = std::atan2(r02, r22);
    roll = std::atan2(r10, r11);
  } else {
    // At the pole the first row reads (cos(yaw -+ roll), +-sin(yaw -+ roll)).
    pitch = sinPitch > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    yaw = sinPitch > 0 ? std::atan2(r01, r00) : std::atan2(-r01, r00);
    roll = 0;
  }
  return {wrapDegrees(pitch * kRadToDeg), wrapDegrees(yaw * kRadToDeg),
          wrapDegrees(roll * kRadToDeg)};
}

Quat Quat::inverse() const {
  float n = x * x + y * y + z * z + w * w;
  if (n == 0) return identity();
  return {-x / n, -y / n, -z / n, w / n};
}

Quat Quat::normalized() const { return DQuat::of(*this).normalized().toFloat(); }

float angle(Quat a, Quat b) {
  DQuat qa = DQuat::of(a).normalized(), qb = DQuat::of(b).normalized();
  DQuat rel = DQuat{-qa.x, -qa.y, -qa.z, qa.w} * qb;
  double sinHalf = std::sqrt(rel.x * rel.x + rel.y * rel.y + rel.z * rel.z);
  return static_cast<float>(2 * std::atan2(sinHalf, std::abs(rel.w)) * kRadToDeg);
}

bool approxEqual(Quat a, Quat b, float eps) {
  float sign = dot(a, b) < 0 ? -1.0f : 1.0f;
  return std::abs(a.x - sign * b.x) <= eps && std::abs(a.y - sign * b.y) <= eps &&
         std::abs(a.z - sign * b.z) <= eps && std::abs(a.w - sign * b.w) <= eps;
}

}  // namespace plat

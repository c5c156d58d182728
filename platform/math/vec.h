#pragma once
// Small value types shared by the whole engine: 2D and 3D vectors, colours and
// layer masks. Axes: X right, Y up, Z forward (see quat.h for rotations).
//
// == and != compare exactly; use plat::m::approx or distance() for tolerances.
#include <cmath>
#include <cstdint>

namespace plat {

struct Vec2 {
  float x = 0, y = 0;

  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }

  float length() const { return std::sqrt(x * x + y * y); }
  float sqrLength() const { return x * x + y * y; }

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }

  float length() const { return std::sqrt(sqrLength()); }
  constexpr float sqrLength() const { return x * x + y * y + z * z; }
  // Unit vector in the same direction; a zero (or vanishingly short) vector
  // stays zero.
  Vec3 normalized() const {
    float len = length();
    if (len <= 1e-12f) return zero();
    return {x / len, y / len, z / len};
  }

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr Vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
// Componentwise product.
constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Linear RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color fromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr bool operator==(const Color&) const = default;
};

// One bit per layer, layers 0..31.
struct LayerMask {
  uint32_t bits = 0xFFFFFFFFu;

  static constexpr LayerMask all() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask none() { return {0u}; }
  // A mask holding just `layer`; a layer outside 0..31 gives an empty mask.
  static constexpr LayerMask only(int layer) { return {isLayer(layer) ? (1u << layer) : 0u}; }
  // Layers outside 0..31 are never contained.
  constexpr bool contains(int layer) const { return isLayer(layer) && (bits & (1u << layer)) != 0; }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  static constexpr bool isLayer(int layer) { return layer >= 0 && layer < 32; }
};

}  // namespace plat

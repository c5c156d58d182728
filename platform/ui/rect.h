#pragma once
// A screen rectangle in pixels, origin at the bottom-left corner.
#include "platform/math/vec.h"

namespace plat {

struct Rect {
  Vec2 min, max;

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

inline Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace plat

/*
 * Turns a shape description and a scale into a Bullet shape, holding radii and half extents at
 * 1e-4 or more.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_scene.h"

namespace plat {

std::unique_ptr<btCollisionShape> makeShape(const ShapeDesc& d, Vec3 scale) {
  constexpr float kTiny = 1e-4f;
  switch (d.kind) {
    case ShapeDesc::Kind::Sphere: {
      float s = std::max({scale.x, scale.y, scale.z});
      return std::make_unique<btSphereShape>(std::max(d.radius * s, kTiny));
    }
    case ShapeDesc::Kind::Capsule: {
      float radius = std::max(d.radius * std::max(scale.x, scale.z), kTiny);
      // Height includes both caps: height 2 and radius 0.5 leave 1 between them. A capsule shorter
      // than its two radii gets 0, which makes it a sphere.
      float straight = std::max(d.height * scale.y - 2 * radius, 0.0f);  // between the caps
      return std::make_unique<btCapsuleShape>(radius, straight);
    }
    case ShapeDesc::Kind::Box:
    default: {
      Vec3 h = plat::scale(d.halfExtents, scale);
      return std::make_unique<btBoxShape>(
          btVector3(std::max(h.x, kTiny), std::max(h.y, kTiny), std::max(h.z, kTiny)));
    }
  }
}

}  // namespace plat

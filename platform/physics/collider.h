#pragma once
// Colliders: the shapes that physics sees. A collider on an object with a
// rigid body (or under one, on a child without its own body) moves with that
// body; any other collider is static geometry. A trigger collider does not
// block: it reports trigger enter, stay and leave (see physics.h for who
// gets them). Switching a collider off (setEnabled(false)) or deactivating
// its object takes it out of the world and forgets its overlaps.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

class RigidBody;

// The collider's shape in its object's local space, before scale.
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
  Vec3 halfExtents = {0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                    // sphere, capsule
  float height = 2;                       // capsule, end to end, along its object's Y
};

class Collider : public Component {
  PLAT_COMPONENT(Collider)
 public:
  Vec3 centre() const { return centre_; }
  void setCentre(Vec3 c) { centre_ = c; changed(); }
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool t) { trigger_ = t; changed(); }

  // The live rigid body this collider moves with, or null when static.
  RigidBody* body() const;
  virtual ShapeDesc shape() const = 0;

  // Bumped by every change of shape, centre or trigger flag; physics rebuilds
  // what it made from this collider when the number moves on.
  uint32_t revision() const { return revision_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  void changed() { ++revision_; }

 private:
  Vec3 centre_;
  bool trigger_ = false;
  uint32_t revision_ = 0;
};

class BoxCollider : public Collider {
  PLAT_COMPONENT(BoxCollider)
 public:
  Vec3 size() const { return size_; }
  void setSize(Vec3 s);
  ShapeDesc shape() const override;

 private:
  Vec3 size_ = Vec3::one();
};

class SphereCollider : public Collider {
  PLAT_COMPONENT(SphereCollider)
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  ShapeDesc shape() const override;

 private:
  float radius_ = 0.5f;
};

// Upright capsule: `height` end to end along the object's Y axis.
class CapsuleCollider : public Collider {
  PLAT_COMPONENT(CapsuleCollider)
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  ShapeDesc shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
};

}  // namespace plat

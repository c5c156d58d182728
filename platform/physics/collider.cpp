/*
 * Holds the collider settings and turns them into shape descriptions for physics. Setters clamp
 * sizes to zero or more and bump the revision, which is how physics learns that what it built is
 * out of date; nothing is rebuilt here. The enable, disable and destroy hooks pass the collider's
 * life on to the running physics module, and do nothing when there is none.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/physics_module.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace plat {

PLAT_REGISTER(Collider, r) {
  // Registered through getter and setter, not as a plain field, so that a write by way of the
  // setter also bumps the revision.
  r.property("centre", &Collider::centre, &Collider::setCentre);
  r.property("isTrigger", &Collider::isTrigger, &Collider::setTrigger);
}

PLAT_REGISTER(BoxCollider, r) {
  r.base<Collider>();
  r.property("size", &BoxCollider::size, &BoxCollider::setSize);
}

PLAT_REGISTER(SphereCollider, r) {
  r.base<Collider>();
  r.property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

PLAT_REGISTER(CapsuleCollider, r) {
  r.base<Collider>();
  r.property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius);
  r.property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
}

// Walks from the collider's own object up to the root and takes the nearest live body. A disabled
// body is passed over, so a collider under it can belong to one further up.
RigidBody* Collider::body() const {
  for (SceneObject* o = &object(); o; o = o->parent())
    if (auto* rb = o->get<RigidBody>(); rb && rb->activeAndEnabled()) return rb;
  return nullptr;
}

void Collider::onEnable() {
  if (auto* physics = PhysicsModule::current()) physics->addCollider(*this);
}

// Only the remembered overlaps go here; the collider stays registered until onDestroy().
void Collider::onDisable() {
  if (auto* physics = PhysicsModule::current()) physics->colliderSwitchedOff(*this);
}

void Collider::onDestroy() {
  if (auto* physics = PhysicsModule::current()) physics->removeCollider(*this);
}

void BoxCollider::setSize(Vec3 s) {
  size_ = {std::max(s.x, 0.0f), std::max(s.y, 0.0f), std::max(s.z, 0.0f)};
  changed();
}

ShapeDesc BoxCollider::shape() const { return {ShapeDesc::Kind::Box, size_ * 0.5f, 0, 0}; }

void SphereCollider::setRadius(float r) {
  radius_ = std::max(r, 0.0f);
  changed();
}

ShapeDesc SphereCollider::shape() const { return {ShapeDesc::Kind::Sphere, {}, radius_, 0}; }

void CapsuleCollider::setRadius(float r) {
  radius_ = std::max(r, 0.0f);
  changed();
}

void CapsuleCollider::setHeight(float h) {
  height_ = std::max(h, 0.0f);
  changed();
}

ShapeDesc CapsuleCollider::shape() const { return {ShapeDesc::Kind::Capsule, {}, radius_, height_}; }

}  // namespace plat

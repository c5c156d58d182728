/*
 * Registers a body's properties by name and keeps what physics must pick up from it. Property
 * setters raise a revision counter, forces gather until they are taken, and velocity writes raise
 * a flag that is cleared when read. Enabling hands the body to the current physics module and
 * destruction withdraws it.
 */
#include "platform/physics/rigid_body.h"

#include <algorithm>

#include "platform/physics/physics_module.h"

namespace plat {

void describe(Fields<BodyConstraints>& f) {
  f.field("freezePositionX", &BodyConstraints::freezePositionX);
  f.field("freezePositionY", &BodyConstraints::freezePositionY);
  f.field("freezePositionZ", &BodyConstraints::freezePositionZ);
  f.field("freezeRotationX", &BodyConstraints::freezeRotationX);
  f.field("freezeRotationY", &BodyConstraints::freezeRotationY);
  f.field("freezeRotationZ", &BodyConstraints::freezeRotationZ);
}

PLAT_REGISTER(RigidBody, r) {
  r.property("mass", &RigidBody::mass, &RigidBody::setMass);
  r.property("drag", &RigidBody::drag, &RigidBody::setDrag);
  r.property("angularDrag", &RigidBody::angularDrag, &RigidBody::setAngularDrag);
  r.property("useGravity", &RigidBody::useGravity, &RigidBody::setUseGravity);
  r.property("isKinematic", &RigidBody::isKinematic, &RigidBody::setKinematic);
  r.property("constraints", &RigidBody::constraints, &RigidBody::setConstraints);
  r.property("velocity", &RigidBody::velocity, &RigidBody::setVelocity);
}

// The floor keeps the division in addForce finite: setMass(0) stores 0.0001.
void RigidBody::setMass(float m) {
  mass_ = std::max(m, 1e-4f);
  ++revision_;
}

// With mass 2, an Acceleration of 10 queues a force of 20, while an Impulse of 10 adds 5 to the
// velocity at once. The mass is the one held at the call.
void RigidBody::addForce(Vec3 f, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: pendingForce_ += f; break;
    case ForceMode::Acceleration: pendingForce_ += f * mass_; break;
    case ForceMode::Impulse: setVelocity(velocity_ + f / mass_); break;
    case ForceMode::VelocityChange: setVelocity(velocity_ + f); break;
  }
}

Vec3 RigidBody::takePendingForce() {
  Vec3 f = pendingForce_;
  pendingForce_ = {};
  return f;
}

// storeVelocities leaves this flag alone, so only the setters count as writes.
bool RigidBody::takeVelocityWritten() {
  bool w = velocityWritten_;
  velocityWritten_ = false;
  return w;
}

void RigidBody::onEnable() {
  if (auto* physics = PhysicsModule::current()) physics->addBody(*this);
}

void RigidBody::onDestroy() {
  if (auto* physics = PhysicsModule::current()) physics->removeBody(*this);
}

}  // namespace plat

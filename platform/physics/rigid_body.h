#pragma once
// Rigid bodies: objects that physics moves. A body takes the solid colliders
// on its object and on children without a body of their own. Velocities are
// world axes, metres per second; angular velocity is radians per second.
//
// Drag brakes: each 0.02 s step multiplies the velocity by
// max(0, 1 - drag * step), so any drag from 0 up brings a body to rest
// without overshooting, and drag 0 keeps its speed.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

enum class ForceMode {
  Force,           // newtons, over the next step
  Acceleration,    // m/s², over the next step, whatever the mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // m/s, at once, whatever the mass
};

// Axes that the solver may not move or turn.
struct BodyConstraints {
  bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
  bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;
  bool operator==(const BodyConstraints&) const = default;
};
void describe(Fields<BodyConstraints>&);

class RigidBody final : public Component {
  PLAT_COMPONENT(RigidBody)
 public:
  float mass() const { return mass_; }
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g) { useGravity_ = g; ++revision_; }
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool k) { kinematic_ = k; ++revision_; }
  BodyConstraints constraints() const { return constraints_; }
  void setConstraints(BodyConstraints c) { constraints_ = c; ++revision_; }

  Vec3 velocity() const { return velocity_; }
  void setVelocity(Vec3 v) { velocity_ = v; velocityWritten_ = true; }
  Vec3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(Vec3 w) { angularVelocity_ = w; velocityWritten_ = true; }

  void addForce(Vec3 force, ForceMode = ForceMode::Force);

  void onEnable() override;
  void onDestroy() override;

  // --- Used by the physics module --------------------------------------------
  uint32_t revision() const { return revision_; }  // kinematic, gravity, mass, constraints
  Vec3 takePendingForce();
  bool takeVelocityWritten();
  void storeVelocities(Vec3 linear, Vec3 angular) { velocity_ = linear, angularVelocity_ = angular; }

 private:
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  BodyConstraints constraints_;
  Vec3 velocity_, angularVelocity_, pendingForce_;
  bool velocityWritten_ = false;
  uint32_t revision_ = 0;
};

}  // namespace plat

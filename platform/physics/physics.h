#pragma once
// Physics on Bullet: colliders (collider.h), rigid bodies (rigid_body.h),
// character bodies (character_body.h), ray casts (below) and the notices that
// components get after each fixed step (component.h hooks).
//
// Trigger notices. A pair counts when one side is a trigger and at least one
// side belongs to a rigid body (dynamic or kinematic) or a character body;
// two triggers count when one has a body; a body never pairs with itself, and
// a static trigger never pairs with static geometry. Each step delivers every
// leave, then every enter, then every stay, each in the order of the two
// colliders' creation; an enter is not followed by a stay in the same step.
// Each notice goes to every component on both objects (told the other
// collider), and also to the object carrying the body when the collider sits
// on a child of it, but only to components that can receive
// (Engine::canReceive). A collider switched off or deactivated forgets its
// overlaps without a leave, so switching it on again inside a volume gives a
// fresh enter at the next step.
//
// Contact notices (onContactBegin, onContactEnd) work the same way for solid
// colliders that touch, when at least one of them is on a dynamic body.
#include <optional>

#include "platform/math/vec.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace plat {

class Camera;
class SceneObject;

struct Contact {
  Collider* other = nullptr;
  SceneObject* otherObject = nullptr;  // the other collider's own object
  Vec3 point;                          // world, on the other collider
  Vec3 relativeVelocity;               // the other body's velocity minus ours
};

struct RayHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;      // the collider's own object
  SceneObject* bodyObject = nullptr;  // the object of its body, or the collider's own when static
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

enum class TriggerHits { Ignore, Include };

struct Physics {
  // Nearest collider hit along `dir` (any length) within maxDistance, among
  // colliders whose object's layer is in `mask`. A zero direction hits nothing.
  static std::optional<RayHit> raycast(Vec3 origin, Vec3 dir, float maxDistance, LayerMask mask = LayerMask::all(),
                                       TriggerHits triggers = TriggerHits::Ignore);
  // From the camera's near plane through a screen point (pixels from the
  // bottom-left corner).
  static std::optional<RayHit> raycastFromScreen(const Camera&, Vec2 screenPoint, float maxDistance,
                                                 LayerMask mask = LayerMask::all(),
                                                 TriggerHits triggers = TriggerHits::Ignore);
  static Vec3 gravity() { return {0, -9.81f, 0}; }
};

}  // namespace plat

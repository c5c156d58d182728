/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * up the parents on each call. Nothing is cached, so a moved parent shows in its children at once,
 * at a cost that grows with depth. World setters convert into the parent's space and store the
 * local value. The hierarchy itself belongs to the scene objects and the World, which setParent
 * and the sibling calls go through.
 */
#include "platform/scene/transform.h"

#include "platform/core/type_info.h"
#include "platform/math/mathf.h"
#include "platform/scene/world.h"

namespace plat {

PLAT_REGISTER(Transform, r) {
  r.property("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
  r.property("localRotation", &Transform::localRotation, &Transform::setLocalRotation);
  r.property("localScale", &Transform::localScale, &Transform::setLocalScale);
  r.property("position", &Transform::position, &Transform::setPosition);
  r.property("eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles);
}

Transform* Transform::parent() const {
  SceneObject* p = object().parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  // A local (1, 0, 0) under an unrotated parent at (10, 0, 0) with scale 2 lies at (12, 0, 0).
  return p ? p->toWorldPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->toLocalPoint(world) : world;
}

Quat Transform::rotation() const {
  Transform* p = parent();
  return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat world) {
  Transform* p = parent();
  // The parent's inverse stands on the left so that rotation(), which multiplies by the parent
  // from the left, gives the wanted world value back. Normalizing keeps rounding errors from
  // adding up.
  localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  // Multiplies axis by axis and ignores rotations between the levels, so it cannot express the
  // skew of a rotated child under an unevenly scaled parent.
  return p ? scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::toWorldPoint(Vec3 local) const { return position() + rotation() * scale(lossyScale(), local); }

Vec3 Transform::toWorldDirection(Vec3 local) const { return rotation() * local; }

// A scale of 0 flattens an axis beyond recovery; 0 keeps infinities and NaN out of the result.
static float safeInverse(float v) { return v == 0 ? 0 : 1 / v; }

Vec3 Transform::toLocalPoint(Vec3 world) const {
  Vec3 s = lossyScale();
  // Undoes toWorldPoint in reverse order: position, rotation, then scale. World x 12 under
  // position 10 and scale 2 gives (12 - 10) / 2 = 1.
  Vec3 v = rotation().inverse() * (world - position());
  return {v.x * safeInverse(s.x), v.y * safeInverse(s.y), v.z * safeInverse(s.z)};
}

Vec3 Transform::toLocalDirection(Vec3 world) const { return rotation().inverse() * world; }

void Transform::translate(Vec3 delta, Space space) {
  // The delta is turned but not scaled, so (1, 0, 0) moves one world unit whatever the scale.
  if (space == Space::Self) setPosition(position() + rotation() * delta);
  else setPosition(position() + delta);
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  Quat q = Quat::euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) setLocalRotation(localRotation_ * q);
  else setRotation(q * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  Quat q = Quat::angleAxis(degrees, axis);
  if (space == Space::Self) setLocalRotation(localRotation_ * q);
  else setRotation(q * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = Quat::angleAxis(degrees, axis);
  // Turns the offset from the point: half a turn about y around the origin takes (1, 0, 0) to (-1,
  // 0, 0). The object's own rotation then turns by the same amount.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // The limit is on the squared length, so a target nearer than about a millionth of a unit gives
  // no direction and the rotation stays.
  if (dir.sqrLength() < 1e-12f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
  SceneObject& self = object();
  SceneObject* target = newParent ? &newParent->object() : nullptr;
  if (target == self.parent()) return;
  for (SceneObject* p = target; p; p = p->parent())
    if (p == &self) return;  // never under its own subtree
  // The world pose has to be read before the reparent, because afterwards these calls go through
  // the new parent.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 lossy = lossyScale();
  self.world().reparent(self, target);
  if (keepWorldPose) {
    setPosition(pos);
    setRotation(rot);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Without keepWorldPose the
    // local values stay and the world pose follows the new parent.
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3::one();
    localScale_ = {lossy.x * safeInverse(ps.x), lossy.y * safeInverse(ps.y), lossy.z * safeInverse(ps.z)};
  }
}

Transform& Transform::root() const { return object().root().transform(); }

int Transform::childCount() const { return object().childCount(); }

Transform* Transform::child(int index) const {
  SceneObject* c = object().child(index);
  return c ? &c->transform() : nullptr;
}

int Transform::siblingIndex() const { return object().world().siblingIndex(object()); }

void Transform::setSiblingIndex(int index) { object().world().setSiblingIndex(object(), index); }

}  // namespace plat

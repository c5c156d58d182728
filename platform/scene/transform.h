#pragma once
// The pose of a scene object: local position, rotation and scale relative to
// its parent. Axes: Y up, X right, Z forward; a positive angle about up turns
// forward towards right. Euler angles are degrees, read back in [0, 360).
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

namespace plat {

enum class Space { Self, World };

class Transform : public Component {
  PLAT_COMPONENT(Transform)

 public:
  Vec3 position() const;
  void setPosition(Vec3);
  Quat rotation() const;
  void setRotation(Quat);
  Vec3 eulerAngles() const { return rotation().toEuler(); }
  void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
  Vec3 lossyScale() const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) { localRotation_ = q.normalized(); }
  Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
  void setLocalEulerAngles(Vec3 deg) { localRotation_ = Quat::euler(deg); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  void translate(Vec3 delta, Space = Space::Self);
  void rotate(Vec3 eulerDegrees, Space = Space::Self);
  void rotate(Vec3 axis, float degrees, Space = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());

  Vec3 toWorldPoint(Vec3 local) const;
  Vec3 toWorldDirection(Vec3 local) const;
  Vec3 toLocalPoint(Vec3 world) const;
  Vec3 toLocalDirection(Vec3 world) const;

  Transform* parent() const;
  // Keeping the world pose by default; the local pose is kept otherwise.
  void setParent(Transform* parent, bool keepWorldPose = true);
  Transform& root() const;
  int childCount() const;
  Transform* child(int index) const;
  int siblingIndex() const;
  void setSiblingIndex(int);

 private:
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
};

}  // namespace plat

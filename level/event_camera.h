#pragma once
// The camera switched on at level success: it orbits its target about the
// world up axis, looking at it.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

class EventCamera : public plat::Component {
  PLAT_COMPONENT(EventCamera)
 public:
  plat::Ref<plat::Transform> StartPoint;
  plat::Ref<plat::Transform> Target;
  plat::Vec3 Offset;
  float RotateSpeed = 0;  // degrees per frame at time scale 1

  void onStart() override;
  void onFrame() override;

 private:
  bool targetMissingLogged_ = false;
};

#pragma once
// Cameras. The one that shows is the active camera with the highest priority;
// among equals the one activated last. Screen points are pixels from the
// bottom-left corner of the screen (Display::width() x height()). A camera
// looks along its transform's forward (+Z) with +Y up; its scale is ignored.
#include <vector>

#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

class Camera : public Component {
  PLAT_COMPONENT(Camera)
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  int priority = 0;

  // The camera that shows now, or null.
  static Camera* main();
  // Every enabled camera on an active object, in the order they were enabled.
  static const std::vector<Camera*>& live();

  // Width over height of the screen.
  static float aspect();

  // From the near plane through the screen point.
  Ray screenPointToRay(Vec2 screen) const;
  Vec3 worldToScreenPoint(Vec3 world) const;           // z: distance in front of the camera
  Vec3 screenToWorldPoint(Vec3 screenAndDepth) const;  // z: distance in front of the camera

  ~Camera() override;
  void onEnable() override;
  void onDisable() override;

 private:
  float halfHeightAtUnitDepth() const;
  uint64_t enabledAt_ = 0;  // for "activated last"
};

}  // namespace plat

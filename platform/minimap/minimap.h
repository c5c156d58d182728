#pragma once
// The minimap: a radar view around a tracked transform, turned with the
// player's camera, showing the markers within its radius. The engine keeps
// the settings and answers which markers show; the host draws.
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/type_info.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace plat {

class MapMarker;

class Minimap : public Component {
  PLAT_COMPONENT(Minimap)
 public:
  Ref<Camera> referenceCamera;  // the map turns with it
  Ref<Transform> tracked;       // the centre of the map
  float radarRadius = 50;       // world units shown from the centre

  void setReferenceCamera(Camera* c) { referenceCamera = c; }
  void setTracked(Transform* t) { tracked = t; }
  void setRadarRadius(float r) { radarRadius = r < 0 ? 0 : r; }

  // Live markers whose target lies within the radius of the tracked
  // transform (on the ground plane), in the order they were enabled.
  std::vector<MapMarker*> markersInRange() const;
};

class MapMarker : public Component {
  PLAT_COMPONENT(MapMarker)
 public:
  Ref<Transform> target;  // what it marks; its own object when empty
  std::string icon;       // sprite path, content-relative

  Transform& marked() const;
  static const std::vector<MapMarker*>& live();

  ~MapMarker() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace plat

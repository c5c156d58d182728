#pragma once
// Lights: state for the host that draws. Switched on and off with their
// object or the enabled flag.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

enum class LightKind { Directional, Point };

class Light : public Component {
  PLAT_COMPONENT(Light)
 public:
  LightKind kind = LightKind::Directional;  // a directional light shines along its forward
  Color color;
  float intensity = 1;
  float range = 10;  // point lights only
};

}  // namespace plat

PLAT_ENUM(plat::LightKind, {"Directional", plat::LightKind::Directional}, {"Point", plat::LightKind::Point});

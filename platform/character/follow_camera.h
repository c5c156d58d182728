#pragma once
// A third-person camera: stays `distance` metres behind its target (along
// the target's facing) and `height` metres above it, gets there smoothly,
// and looks at the target's position plus `lookOffset`. Put it on the
// camera's object. It moves nothing when disabled, when its object is
// inactive, or without a target.
#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

class FollowCamera : public Component {
  PLAT_COMPONENT(FollowCamera)
 public:
  Ref<SceneObject> target;
  float distance = 4;
  float height = 2;
  float smoothing = 5;  // how quickly it closes the gap, per second; 0: at once
  Vec3 lookOffset{0, 1.5f, 0};

  // Where it wants to stand for the target's current pose.
  Vec3 wantedPosition() const;
  // Puts it at the wanted place at once (after a teleport, say).
  void snap();

  void onLateFrame() override;
};

}  // namespace plat

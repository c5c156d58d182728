#pragma once
// Moves the start cut-scene camera while the level's opening shot plays.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

enum class CutSceneType { none = 0, lerpFwd = 1, lerpBwd = 2, slerp = 3, rotateAround = 4, Animated = 5 };

PLAT_ENUM(CutSceneType, {"none", CutSceneType::none}, {"lerpFwd", CutSceneType::lerpFwd},
          {"lerpBwd", CutSceneType::lerpBwd}, {"slerp", CutSceneType::slerp},
          {"rotateAround", CutSceneType::rotateAround}, {"Animated", CutSceneType::Animated});

class LevelStartCutscene : public plat::Component {
  PLAT_COMPONENT(LevelStartCutscene)
 public:
  CutSceneType cutSceneType = CutSceneType::none;
  plat::Ref<plat::Transform> Target;  // or the player, with UsePlayerTarget
  float Speed = 1;
  float StopDistance = 0;
  bool UsePlayerTarget = false;
  bool UseLookAt = false;  // kept for the scenes; the camera does not read it
  bool IsSkipAble = false;
  plat::Vec3 offset;  // kept for the scenes; the camera does not read it

  void onStart() override;
  void onFrame() override;

 private:
  // The transform this frame's move heads for, or null (logged once).
  plat::Transform* goal();
  bool goalMissingLogged_ = false;
};

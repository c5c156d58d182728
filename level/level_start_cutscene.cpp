/*
 * Moves the object it sits on a little each frame, in the way cutSceneType selects. onStart
 * settles the target or switches on the animator, and onFrame then asks goal for a transform and
 * applies one step towards or around it. The none and Animated types get no movement from here.
 */
#include "level/level_start_cutscene.h"

#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"

PLAT_REGISTER(LevelStartCutscene, r) {
  r.field("cutSceneType", &LevelStartCutscene::cutSceneType);
  r.field("Target", &LevelStartCutscene::Target);
  r.field("Speed", &LevelStartCutscene::Speed);
  r.field("StopDistance", &LevelStartCutscene::StopDistance);
  r.field("UsePlayerTarget", &LevelStartCutscene::UsePlayerTarget);
  r.field("UseLookAt", &LevelStartCutscene::UseLookAt);
  r.field("IsSkipAble", &LevelStartCutscene::IsSkipAble);
  r.field("offset", &LevelStartCutscene::offset);
}

void LevelStartCutscene::onStart() {
  // A tagged player found at start replaces the scene's Target; when none is found, the Target set
  // in the scene stays.
  if (UsePlayerTarget)
    if (plat::SceneObject* player = object().world().findByTag("Player")) Target = &player->transform();
  if (cutSceneType == CutSceneType::Animated)
    if (auto* animator = get<plat::Animator>()) animator->setEnabled(true);
}

plat::Transform* LevelStartCutscene::goal() {
  plat::Transform* found = nullptr;
  const char* wanted = "Target";
  // Backward movement heads for this object's own first child and ignores Target, so the child's
  // placement sets the direction.
  if (cutSceneType == CutSceneType::lerpBwd) {
    found = transform().childCount() > 0 ? transform().child(0) : nullptr;
    wanted = "first child";
  } else {
    found = Target.get();
  }
  if (!found && !goalMissingLogged_) {
    plat::Log::write("LevelStartCutscene on " + object().path() + ": no " + wanted + " to move by");
    goalMissingLogged_ = true;
  }
  return found;
}

void LevelStartCutscene::onFrame() {
  if (cutSceneType == CutSceneType::none || cutSceneType == CutSceneType::Animated) return;
  plat::Transform* to = goal();
  if (!to) return;

  plat::Transform& self = transform();
  // A share of the remaining distance, not a fixed step: Speed 1 and a 0.02 s frame give 0.002.
  // The approach therefore slows as the gap closes, and StopDistance decides where it ends.
  const float t = Speed * 0.1f * plat::Time::delta();
  const plat::Vec3 here = self.position();
  const plat::Vec3 there = to->position();
  switch (cutSceneType) {
    case CutSceneType::lerpFwd:
      if (plat::distance(here, there) > StopDistance) self.setPosition(plat::m::lerp(here, there, t));
      break;
    case CutSceneType::lerpBwd:
      // The child travels with the camera, so the camera never arrives.
      self.setPosition(plat::m::lerp(here, there, t));
      break;
    case CutSceneType::slerp:
      if (plat::distance(here, there) > StopDistance) self.setPosition(plat::m::slerp(here, there, t));
      break;
    case CutSceneType::rotateAround:
      self.rotateAround(there, plat::Vec3::up(), Speed * 10 * plat::Time::delta());
      break;
    default:
      break;
  }
}

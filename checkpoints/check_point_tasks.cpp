// The objective task and set-active kinds of a checkpoint, and the
// operations that report and advance.
#include "checkpoints/check_point_system.h"

#include "level/game_manager.h"
#include "level/hud_popup_manager.h"
#include "level/level_manager.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {
// Layer for the objective animations; the layerno field applies only to onanimplay.
constexpr int kActionLayer = 5;
constexpr float kSettleSeconds = 0.35f;
}  // namespace

plat::Sequence CheckPointSystem::ObjectiveCompletion() {
  // The checkpoint's first child goes as soon as the task starts, whatever its type and before any
  // early return below.
  if (object().childCount() > 0) object().world().remove(*object().child(0));
  if (objectiveTaskType == ObjectiveTaskType::None) {
    TaskOK();
    co_return;
  }
  if (objectiveTaskType == ObjectiveTaskType::CallAFunction) {
    plat::Log::write("its function");
    // This type advances without TaskOK, so the level controller gets no TaskCompleted call for
    // ObjectiveName.
    function1();
    ActivateNextCheckPoint();
    co_return;
  }
  plat::Collider* other = otherTrigger.get();
  // Fired by the vehicle (or advanced with no one in the volume): the chain
  // stops here.
  if (!other || !other->object().hasTag("Player")) co_return;
  plat::Transform& body = other->object().transform();

  if (objectiveTaskType == ObjectiveTaskType::OnlyAnimation) {
    // The sequence ends here at once; the delayed TaskOK is what reports the task and advances the
    // chain.
    callLater("TaskOK", ObjectiveCompletionDelay);
    if (PostionToCheckpoint) plat::Log::write("rotation");
    body.setPosition(transform().position());
    if (RotationToCheckpoint) body.setRotation(transform().rotation());
    if (plat::Animator* animator = playerAnimator()) animator->crossFade(ActionAnimationName, 0.1f, kActionLayer);
    co_return;
  }

  plat::Log::write(other->object().name());
  // The delay counts from here, alongside the waits below. With both position and rotation on and
  // ActionDelay 1, the objects switch after 0.35 + 0.35 + 1 = 1.7 seconds, so
  // ObjectiveCompletionDelay must be longer for the switch to come before the advance.
  callLater("TaskOK", ObjectiveCompletionDelay);
  if (PostionToCheckpoint) {
    plat::Log::write("rotation");
    body.setPosition(transform().position());
    co_await plat::seconds(kSettleSeconds);
  }
  if (RotationToCheckpoint) {
    turnToCheckpoint();
    co_await plat::seconds(kSettleSeconds);
  }
  if (plat::Animator* animator = playerAnimator()) animator->play(ActionAnimationName, kActionLayer);
  co_await plat::seconds(ActionDelay);
  if (plat::SceneObject* after = AfterActionObject.get()) after->setActive(true);
  placeParticle();
  if (plat::SceneObject* before = BeforeActionObject.get()) before->setActive(false);
}

void CheckPointSystem::placeParticle() {
  plat::SceneObject* particle = ActionParticle.get();
  if (!particle) return;
  // Position comes from the object that appears and rotation from the one that disappears; the
  // checkpoint's own transform stands in for whichever is unset.
  const plat::Vec3 at = AfterActionObject ? AfterActionObject.get()->transform().position() : transform().position();
  const plat::Quat turn = BeforeActionObject ? BeforeActionObject.get()->transform().rotation() : transform().rotation();
  plat::World& world = object().world();
  plat::SceneObject& copy = world.copy(*particle, at, turn);
  if (plat::ParticleEffect* effect = copy.get<plat::ParticleEffect>()) {
    // The copy is given the effect's own duration to play, then removed. The original in
    // ActionParticle is left untouched for another run.
    world.remove(copy, effect->duration);
    return;
  }
  plat::Log::write("CheckPointSystem on '" + object().path() + "': ActionParticle '" + particle->path() +
                   "' has no ParticleEffect; its copy is removed at once");
  world.remove(copy);
}

void CheckPointSystem::TaskOK() {
  // Reported before advancing, because the advance may remove this checkpoint. On the last
  // checkpoint the advance only clears acting_, so firing it again reports the same ObjectiveName
  // again.
  LM.call(&LevelManager::TaskCompleted, ObjectiveName);
  ActivateNextCheckPoint();
  if (HUD_PopupManager* hud = levelHud()) hud->onshowcontrol();
}

void CheckPointSystem::function1() {
  plat::Log::write("it's my function");
  HUD_PopupManager::Instance.call(&HUD_PopupManager::onhideControl);
}

void CheckPointSystem::OnSetActiveObjects() {
  // Entries apply in list order, so an object listed twice keeps the state of its later entry.
  // Empty references are skipped.
  for (const SetActiveObjects& entry : Objects)
    if (plat::SceneObject* o = entry.sceneObject.get()) o->setActive(entry.state);
  ActivateNextCheckPoint();
  if (GameManager* gm = GameManager::Instance.get()) gm->hudPopupManager.call(&HUD_PopupManager::onshowcontrol);
}

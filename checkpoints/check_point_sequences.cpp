// The timed actions of the checkpoint kinds and the skips that scene
// buttons and events call while they run. Each ends by advancing the chain.
#include "checkpoints/check_point_system.h"

#include "level/game_manager.h"
#include "level/hud_popup_manager.h"
#include "level/level_manager.h"
#include "platform/anim/animator.h"
#include "platform/display/display.h"
#include "platform/engine/engine.h"
#include "platform/input/virtual_joystick.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace {

constexpr float kPositionSettleSeconds = 0.1f;
constexpr float kFadeSeconds = 1;

void setActive(const plat::Ref<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* object = o.get()) object->setActive(on);
}

plat::VirtualJoystick* joystickOf(HUD_PopupManager* hud) {
  plat::SceneObject* holder = hud ? hud->controlss.get() : nullptr;
  return holder ? holder->getInChildren<plat::VirtualJoystick>(true) : nullptr;
}

}  // namespace

// Looks for a HUD in three steps: the level controller's game manager, then GameManager::Instance
// if that gave no manager, and last HUD_PopupManager::Instance. The result can still be null, so
// callers test it.
HUD_PopupManager* CheckPointSystem::gameHud() const {
  LevelManager* lm = LM.get();
  GameManager* gm = lm ? lm->gameManager.get() : nullptr;
  if (!gm) gm = GameManager::Instance.get();
  if (gm && gm->hudPopupManager) return gm->hudPopupManager.get();
  return HUD_PopupManager::Instance.get();
}

void CheckPointSystem::showControls(bool on) const {
  if (HUD_PopupManager* hud = gameHud()) on ? hud->onshowcontrol() : hud->onhideControl();
}

plat::Sequence CheckPointSystem::poscheck() {
  plat::Collider* other = otherTrigger.get();
  if (PostionToCheckpoint && other) {
    plat::Log::write("rotation");
    plat::Transform& body = other->object().transform();
    const plat::Vec3 target = transform().position();
    // Only x and z are taken from the checkpoint. With the checkpoint at (4, 0, 9) and the body at
    // height 1.2, the body lands at (4, 1.2, 9).
    body.setPosition({target.x, body.position().y, target.z});
    co_await plat::seconds(kPositionSettleSeconds);
  }
  // The reference is tested again because the collider may have gone during the wait above.
  if (RotationToCheckpoint && otherTrigger) {
    turnToCheckpoint();
    co_await plat::seconds(kPositionSettleSeconds);
  }
  ActivateNextCheckPoint();
}

plat::Sequence CheckPointSystem::startdialogue() {
  showControls(false);
  setActive(Tasskbarr, false);
  plat::Text* label = diolugeopos.get();
  // Text and speaker are set while the label and its image are hidden, so a line never appears
  // with the previous one's words. An empty list falls straight through to the advance.
  for (const Dilouges& line : dilogues) {
    if (label) label->object().setActive(false);
    setActive(dialougeposimage, false);
    if (label) label->setText(line.dialoguestrng);
    setActive(line.Speaker, true);  // narration has no speaker
    setActive(dialougeposimage, true);
    if (label) label->object().setActive(true);
    co_await plat::seconds(line.dialoguetime);
    if (label) label->setText("");
    setActive(line.Speaker, false);
    setActive(dialougeposimage, false);
  }
  // Only a false usetimer switches the level's UseTimer on; a true one leaves it as it was.
  if (!usetimer)
    if (LevelManager* lm = LM.get()) lm->UseTimer = true;
  showControls(true);
  setActive(Tasskbarr, true);
  ActivateNextCheckPoint();
}

plat::Sequence CheckPointSystem::playcutscene() {
  showControls(false);
  setActive(dropdown, false);
  setActive(map, false);
  setActive(ingamecutscene, true);
  if (LevelManager* lm = LM.get()) setActive(lm->PlayerCamera, false);
  co_await plat::seconds(static_cast<float>(waittime));
  endCutscene();
}

// Shared by the timed end and sceneskip, so both restore the same objects. The camera and controls
// come back before the chain advances, because advancing may remove this checkpoint.
void CheckPointSystem::endCutscene() {
  setActive(ingamecutscene, false);
  if (LevelManager* lm = LM.get()) setActive(lm->PlayerCamera, true);
  setActive(dropdown, true);
  setActive(map, true);
  showControls(true);
  ActivateNextCheckPoint();
}

void CheckPointSystem::sceneskip() { endCutscene(); }

// The two waits add up: with timebeforeanim 2 and timeafteranim 3 the animation starts after 2
// seconds and the chain advances after 5.
plat::Sequence CheckPointSystem::onanimplay() {
  showControls(false);
  co_await plat::seconds(static_cast<float>(timebeforeanim));
  plat::Animator* animator = playerAnimator();
  if (animator && !paraname.empty()) animator->setBool(paraname, val);
  if (animator) animator->crossFade(animationname, 0.1f, layerno);
  co_await plat::seconds(static_cast<float>(timeafteranim));
  // Fetched again because the pointer from before the wait may no longer be valid.
  animator = playerAnimator();
  if (animator && !paraname.empty()) animator->setBool(paraname, val);
  ActivateNextCheckPoint();
  showControls(true);
}

plat::Sequence CheckPointSystem::fade() {
  HUD_PopupManager* hud = gameHud();
  if (plat::VirtualJoystick* stick = joystickOf(hud)) {
    stick->domove = true;
    stick->abc();
  }
  if (hud) hud->fadeIn(kFadeSeconds);
  co_await plat::seconds(kFadeSeconds);
  // The HUD is looked up anew after the wait instead of reusing the earlier pointer.
  hud = gameHud();
  if (hud) hud->fadeOut(kFadeSeconds);
  if (plat::VirtualJoystick* stick = joystickOf(hud)) stick->domove = false;
  // Runs as soon as the fade-out has been started, without waiting for it, so the next checkpoint
  // wakes while the screen is still clearing.
  ActivateNextCheckPoint();
}

plat::Sequence CheckPointSystem::wait() {
  co_await plat::seconds(waittimeval);
  ActivateNextCheckPoint();
}

// Waits one second, then restores the controls and task bar as startdialogue does at its end.
// Unlike there, UseTimer is set whatever usetimer says, and the nxtcp canvas is enabled.
plat::Sequence CheckPointSystem::dialogueskip() {
  co_await plat::seconds(1);
  if (LevelManager* lm = LM.get()) lm->UseTimer = true;
  showControls(true);
  setActive(Tasskbarr, true);
  nxtcp.call(&plat::Canvas::setEnabled, true);
  ActivateNextCheckPoint();
}

void CheckPointSystem::changescene() {
  plat::Display::setOrientation(plat::Orientation::Portrait);
  plat::Engine::current().scenes().load("select_map");
}

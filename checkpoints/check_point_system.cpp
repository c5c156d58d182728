/*
 * Runs one checkpoint from its first enable to the handover. An accepted collider leads to
 * Triggered, which either goes straight to PerformAction or offers the action button whose click
 * leads there. PerformAction sets acting_ and starts the sequence of the kind, or calls
 * OnSetActiveObjects directly; their normal end is ActivateNextCheckPoint, which wakes the next
 * sibling and removes this object. otherTrigger carries the accepted collider from the volume
 * check to the later steps that move or turn the player, and buttonBinding_ records whether this
 * checkpoint listens to the shared button.
 */
#include "checkpoints/check_point_system.h"

#include "level/game_manager.h"
#include "level/hud_popup_manager.h"
#include "level/level_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/node.h"
#include "platform/log/log.h"
#include "platform/minimap/minimap.h"
#include "platform/physics/collider.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

plat::Ref<CheckPointSystem> CheckPointSystem::instance;

void describe(plat::Fields<SetActiveObjects>& f) {
  f.field("sceneObject", &SetActiveObjects::sceneObject);
  f.field("state", &SetActiveObjects::state);
}

void describe(plat::Fields<CheckPointSystem::Dilouges>& f) {
  f.field("dialoguestrng", &CheckPointSystem::Dilouges::dialoguestrng);
  f.field("dialoguetime", &CheckPointSystem::Dilouges::dialoguetime);
  f.field("Speaker", &CheckPointSystem::Dilouges::Speaker);
}

PLAT_REGISTER(CheckPointSystem, r) {
  using C = CheckPointSystem;
  r.priority(-50);  // after the HUD and the level controller; the egg collectible reads instance
  r.field("trigger", &C::trigger);
  r.field("triggerType", &C::triggerType);
  r.field("checkPointType", &C::checkPointType);
  r.field("AutoAction", &C::AutoAction);
  r.field("ObjectiveName", &C::ObjectiveName);
  r.field("objectiveTaskType", &C::objectiveTaskType);
  r.field("PostionToCheckpoint", &C::PostionToCheckpoint);
  r.field("RotationToCheckpoint", &C::RotationToCheckpoint);
  r.field("BeforeActionObject", &C::BeforeActionObject);
  r.field("AfterActionObject", &C::AfterActionObject);
  r.field("ActionDelay", &C::ActionDelay);
  r.field("ActionParticle", &C::ActionParticle);
  r.field("ActionAnimationName", &C::ActionAnimationName);
  r.field("playercontrol", &C::playercontrol);
  r.field("playercam", &C::playercam);
  r.field("ObjectiveCompletionDelay", &C::ObjectiveCompletionDelay);
  r.field("minimapMarker", &C::minimapMarker);
  r.field("dialogskip", &C::dialogskip);
  r.field("nxtcp", &C::nxtcp);
  r.field("ingamecutscene", &C::ingamecutscene);
  r.field("waittime", &C::waittime);
  r.field("dropdown", &C::dropdown);
  r.field("map", &C::map);
  r.field("usetimer", &C::usetimer);
  r.field("dialougeposimage", &C::dialougeposimage);
  r.field("Tasskbarr", &C::Tasskbarr);
  r.field("diolugeopos", &C::diolugeopos);
  r.field("dilogues", &C::dilogues);
  r.field("Objects", &C::Objects);
  r.field("funcionname", &C::funcionname);
  r.field("objects", &C::objects);
  r.field("layerno", &C::layerno);
  r.field("animationname", &C::animationname);
  r.field("timebeforeanim", &C::timebeforeanim);
  r.field("timeafteranim", &C::timeafteranim);
  r.field("val", &C::val);
  r.field("paraname", &C::paraname);
  r.field("waittimeval", &C::waittimeval);
  r.op("Triggered", &C::Triggered);
  r.op("PerformAction", &C::PerformAction);
  r.op("ActivateNextCheckPoint", &C::ActivateNextCheckPoint);
  r.op("TaskOK", &C::TaskOK);
  r.op("function1", &C::function1);
  r.op("ItemBoughtBtnClicked", &C::ItemBoughtBtnClicked);
  r.op("OnSetActiveObjects", &C::OnSetActiveObjects);
  r.op("sceneskip", &C::sceneskip);
  r.op("btnskip", &C::btnskip);
  r.op("changescene", &C::changescene);
  r.sequence("startdialogue", &C::startdialogue);
  r.sequence("playcutscene", &C::playcutscene);
  r.sequence("onanimplay", &C::onanimplay);
  r.sequence("dialogueskip", &C::dialogueskip);
  r.sequence("ObjectiveCompletion", &C::ObjectiveCompletion);
  r.sequence("poscheck", &C::poscheck);
  r.sequence("fade", &C::fade);
  r.sequence("wait", &C::wait);
}

namespace {

// An empty reference is skipped, so the scene may leave these objects unset.
void setActive(const plat::Ref<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* object = o.get()) object->setActive(on);
}

std::string rotationText(const plat::Quat& q) {
  return "(" + plat::formatFloat(q.x) + ", " + plat::formatFloat(q.y) + ", " + plat::formatFloat(q.z) + ", " +
         plat::formatFloat(q.w) + ")";
}

}  // namespace

// --- Start ---------------------------------------------------------------------

void CheckPointSystem::onEnable() {
  // Later enables change nothing: a checkpoint switched off and on again does not take instance
  // back.
  if (firstEnabled_) return;
  firstEnabled_ = true;
  instance = this;
  takeSharedObjects();
  object().setTag("CP");
}

void CheckPointSystem::onStart() {
  // A checkpoint woken before the level controller's object finds it now.
  if (!LM) takeSharedObjects();
}

// The level controller's HUD is the first choice for the action button; the HUD singleton is asked
// only if that gave none. Runs again from onStart when LM is still empty, so it must stay
// repeatable.
void CheckPointSystem::takeSharedObjects() {
  if (plat::SceneObject* holder = object().world().findByTag("LevelManager")) LM = holder->get<LevelManager>();
  if (LevelManager* lm = LM.get()) {
    PlayerAnimator = lm->PlayerAnimator;
    if (HUD_PopupManager* hud = lm->hudPopupManager.get()) ActionTriggerButton = hud->ActionButton;
  }
  if (!ActionTriggerButton)
    if (HUD_PopupManager* hud = HUD_PopupManager::Instance.get()) ActionTriggerButton = hud->ActionButton;
}

void CheckPointSystem::onDestroy() {
  // The click handler captures this, and the button belongs to the HUD and can outlive the
  // checkpoint, so the binding has to go first.
  unbindActionButton();
}


// --- Trigger volume ----------------------------------------------------------------

bool CheckPointSystem::CheckTriggerType(plat::Collider& other) {
  const plat::SceneObject& o = other.object();
  const bool onFoot = o.hasTag("Player");
  const bool inVehicle = o.hasTag("PlayerVehicle");
  // Accepts only the tag that matches the trigger setting. The collider is stored on a match
  // alone, so a wrong-mode visitor never replaces the one recorded earlier.
  if ((trigger == Trigger::Player && onFoot) || (trigger == Trigger::Vehicle && inVehicle)) {
    otherTrigger = &other;
    return true;
  }
  HUD_PopupManager* hud = HUD_PopupManager::Instance.get();
  // Reached only on a mismatch. Colliders with neither tag get no message and just return false.
  if (trigger == Trigger::Player && inVehicle) {
    if (hud) hud->ShowMessage("you need to be out of your vehicle", 2);
  } else if (trigger == Trigger::Vehicle && onFoot) {
    if (hud) hud->ShowMessage("you need to be in the vehicle", 2);
  }
  return false;
}

void CheckPointSystem::onTriggerEnter(plat::Collider& other) {
  plat::Log::write("In Trigger Enter " + other.object().name());
  if (triggerType != TriggerType::Enter || !CheckTriggerType(other)) return;
  // otherTrigger can be read without a test here because CheckTriggerType has just set it.
  plat::Log::write("In Trigger Enter with right player " + otherTrigger.get()->object().name());
  Triggered();
}

void CheckPointSystem::onTriggerStay(plat::Collider& other) {
  // A Stay checkpoint records the collider and shows the wrong-mode message
  // but never fires; content checks warn about it at load.
  if (triggerType == TriggerType::Stay) CheckTriggerType(other);
}

void CheckPointSystem::onTriggerLeave(plat::Collider& other) {
  plat::Log::write("trig");
  // An Exit checkpoint fires on leaving. An Enter checkpoint instead takes back its button offer
  // below, and leaving in the wrong mode shows the message again.
  if (triggerType == TriggerType::Exit && CheckTriggerType(other)) {
    plat::Log::write("triging");
    Triggered();
  }
  if (triggerType != TriggerType::Enter || !CheckTriggerType(other)) return;
  plat::Button* button = ActionTriggerButton.get();
  // A hidden button means there is no offer to withdraw: either none was made or PerformAction has
  // already hidden it. The controls are then left alone, so a running action keeps them as it set
  // them.
  if (!button || !button->activeAndEnabled()) return;
  withdrawActionButton();
  plat::Log::write("controls");
}

// --- Action button -----------------------------------------------------------------

void CheckPointSystem::bindActionButton() {
  // Dropping the old binding first keeps at most one per checkpoint, so entering the volume twice
  // still gives one PerformAction per click.
  unbindActionButton();
  if (plat::Button* button = ActionTriggerButton.get())
    buttonBinding_ = button->onClick.add(*this, [this] { PerformAction(); });
}

void CheckPointSystem::unbindActionButton() {
  if (buttonBinding_ == 0) return;
  if (plat::Button* button = ActionTriggerButton.get()) button->onClick.remove(buttonBinding_);
  // Cleared even when the button is gone, since waitingForButton reads any nonzero value as a live
  // binding.
  buttonBinding_ = 0;
}

// Undoes the offer made by Triggered: the binding, the button, the player's control and camera
// objects, and the HUD controls.
void CheckPointSystem::withdrawActionButton() {
  unbindActionButton();
  if (plat::Button* button = ActionTriggerButton.get()) button->object().setActive(false);
  setActive(playercontrol, true);
  setActive(playercam, true);
  HUD_PopupManager::Instance.call(&HUD_PopupManager::onshowcontrol);
  HUD_PopupManager* levelHudNow = levelHud();
  // The level's HUD and the singleton may be the same object; the comparison keeps it from being
  // told twice.
  if (levelHudNow && levelHudNow != HUD_PopupManager::Instance.get()) levelHudNow->onshowcontrol();
}

// --- Chain ---------------------------------------------------------------------------

void CheckPointSystem::turnToCheckpoint() {
  plat::Collider* other = otherTrigger.get();
  if (!other) return;  // the chain was advanced without anyone entering
  plat::Transform& t = other->object().transform();
  t.setRotation(transform().rotation());
  plat::Log::write("rotated " + rotationText(t.rotation()) + "   " + rotationText(transform().rotation()));
}

void CheckPointSystem::Triggered() {
  // While an action runs, further entries must not turn the player or offer the button again.
  if (acting_) return;
  if (RotationToCheckpoint) turnToCheckpoint();
  if (AutoAction) {
    PerformAction();
    return;
  }
  // The button path hides the movement controls until the click or until the player leaves;
  // PerformAction and withdrawActionButton both switch playercontrol and playercam back on.
  if (plat::Button* button = ActionTriggerButton.get()) button->object().setActive(true);
  HUD_PopupManager::Instance.call(&HUD_PopupManager::onhideControl);
  setActive(playercontrol, false);
  setActive(playercam, false);
  bindActionButton();
}

void CheckPointSystem::PerformAction() {
  if (acting_) return;
  // Must be set before the switch. The SetActive kind reaches ActivateNextCheckPoint inside this
  // call, and on the last checkpoint that clears acting_; setting it afterwards would keep that
  // checkpoint from firing again.
  acting_ = true;
  unbindActionButton();
  setActive(playercontrol, true);
  setActive(playercam, true);
  if (plat::Button* button = ActionTriggerButton.get()) button->object().setActive(false);
  switch (checkPointType) {
    case CheckPoint::Simple: startSequence(poscheck()); break;
    case CheckPoint::ObjectiveTask: startSequence(ObjectiveCompletion()); break;
    case CheckPoint::Cutscene: startSequence(playcutscene()); break;
    case CheckPoint::Dialogue: startSequence(startdialogue()); break;
    // The one kind that runs to its end within this call; the others go on as sequences.
    case CheckPoint::SetActive: OnSetActiveObjects(); break;
    case CheckPoint::animation: startSequence(onanimplay()); break;
    case CheckPoint::fader: startSequence(fade()); break;
    case CheckPoint::waiting: startSequence(wait()); break;
  }
}

void CheckPointSystem::ActivateNextCheckPoint() {
  plat::SceneObject* parent = object().parent();
  // Relies on this object being the parent's first child; its own index is not looked up. With no
  // parent or no sibling there is nothing to advance to.
  if (!parent || parent->childCount() < 2) {
    acting_ = false;  // the last checkpoint stays and can fire again
    return;
  }
  if (RotationToCheckpoint) turnToCheckpoint();
  // With children A, B and C and A running, child(1) is B. It is read while A still holds index 0;
  // once A is gone, B is first and C is next in turn.
  parent->child(1)->setActive(true);
  object().world().remove(object());
}

void CheckPointSystem::ItemBoughtBtnClicked() { ActivateNextCheckPoint(); }

HUD_PopupManager* CheckPointSystem::levelHud() const {
  if (LevelManager* lm = LM.get()) return lm->hudPopupManager.get();
  return nullptr;
}

// Retries through the level controller while the reference is empty, so an animator assigned after
// takeSharedObjects is still found. May return null.
plat::Animator* CheckPointSystem::playerAnimator() {
  if (!PlayerAnimator)
    if (LevelManager* lm = LM.get()) PlayerAnimator = lm->PlayerAnimator;
  return PlayerAnimator.get();
}

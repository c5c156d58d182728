/*
 * Switches the level's canvases, controls and message label for GameManager and other callers. At
 * start it hides everything, finds a fader and reveals the screen over one second; the HUD stays
 * hidden until something calls onShowHUD. Showing depends on playerOnRide(), which chooses between
 * the vehicle canvas and the on-foot controls. Most methods switch Canvas components, while the
 * pause button and the message label are switched as whole objects.
 */
#include "level/hud_popup_manager.h"

#include "level/audio_manager.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/fade/fader.h"
#include "platform/input/input.h"
#include "platform/input/virtual_joystick.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

plat::Ref<HUD_PopupManager> HUD_PopupManager::Instance;

PLAT_REGISTER(HUD_PopupManager, r) {
  using H = HUD_PopupManager;
  r.field("controlss", &H::controlss);
  r.field("HUD", &H::HUD);
  r.field("VehicleCanvas", &H::VehicleCanvas);
  r.field("PlayerControls", &H::PlayerControls);
  r.field("Minimap", &H::Minimap);
  r.field("ScoreText", &H::ScoreText);
  r.field("TimeText", &H::TimeText);
  r.field("SpecialMessage", &H::SpecialMessage);
  r.field("PauseButton", &H::PauseButton);
  r.field("SitInCar", &H::SitInCar);
  r.field("GetOutOfCar", &H::GetOutOfCar);
  r.field("ActionButton", &H::ActionButton);
  r.field("PopCanvas", &H::PopCanvas);
  r.field("PausePopup", &H::PausePopup);
  r.field("LevelUpPopup", &H::LevelUpPopup);
  r.field("LevelFailPopup", &H::LevelFailPopup);
  r.field("RateUsPopup", &H::RateUsPopup);
  r.field("rewardpopup", &H::rewardpopup);
  r.field("ItemBuyPopup", &H::ItemBuyPopup);
  r.field("StartOKButton", &H::StartOKButton);
  r.field("LevelDescptionT", &H::LevelDescptionT);
  r.field("LD", &H::LD);
  r.field("grasscuttingbar", &H::grasscuttingbar);
  r.field("faderTemplate", &H::faderTemplate);
  r.field("AM", &H::AM);
  r.field("ObjectiveList", &H::ObjectiveList);
  r.field("ml", &H::ml);
  r.field("CutSceneSkip", &H::CutSceneSkip);
  r.op("onShowHUD", &H::onShowHUD);
  r.op("onHideHUD", &H::onHideHUD);
  // The cast picks the one-argument overload, since the name alone is ambiguous. The timed
  // overload is not registered.
  r.op("ShowMessage", static_cast<void (H::*)(const std::string&)>(&H::ShowMessage));
  r.op("HideMessage", &H::HideMessage);
  r.op("onhideControl", &H::onhideControl);
  r.op("onshowcontrol", &H::onshowcontrol);
  // Ranks between AudioManager at -130 and GameManager at -110.
  r.priority(-120);
}

namespace {

void enable(const plat::Ref<plat::Canvas>& canvas, bool on) { canvas.call(&plat::Canvas::setEnabled, on); }

// Switches the whole object that carries the component, unlike enable above, which leaves the
// object active.
template <class C>
void activateObjectOf(const plat::Ref<C>& c, bool on) {
  if (C* t = c.get()) t->object().setActive(on);
}

plat::VirtualJoystick* joystickOn(const plat::Ref<plat::SceneObject>& holder) {
  plat::SceneObject* o = holder.get();
  return o ? o->getInChildren<plat::VirtualJoystick>(true) : nullptr;
}

}  // namespace

void HUD_PopupManager::onStart() {
  Instance = this;
  onHideHUD();
  // Must run before fadeOut, because `fader` is not a registered field and is filled in only here.
  findFader();
  fadeOut(1);
}

// A fader already in the world wins, so the template is used only when there is none.
void HUD_PopupManager::findFader() {
  if (auto* existing = object().world().findFirst<plat::ScreenFader>()) {
    fader = existing;
  } else if (plat::SceneObject* templ = faderTemplate.get()) {
    fader = plat::Fader::find(*templ);
  }
  if (!fader)
    plat::Log::write(object().path() +
                     ": HUD_PopupManager: the scene has no screen fader and faderTemplate is not set; fades are skipped");
}

void HUD_PopupManager::fadeIn(float seconds) { fader.call(&plat::ScreenFader::fadeIn, seconds); }
void HUD_PopupManager::fadeOut(float seconds) { fader.call(&plat::ScreenFader::fadeOut, seconds); }

// Asks the GameManager on the same object for its level controller first, then the global
// instance. With neither, the player counts as on foot.
bool HUD_PopupManager::playerOnRide() const {
  GameManager* gm = get<GameManager>();
  LevelManager* lm = gm ? gm->levelManager.get() : nullptr;
  if (!lm) lm = LevelManager::instance.get();
  return lm && lm->getPlayerState() == PlayerState::onRide;
}

void HUD_PopupManager::onHideHUD() {
  enable(HUD, false);
  enable(VehicleCanvas, false);
  enable(PlayerControls, false);
}

void HUD_PopupManager::onShowHUD() {
  enable(HUD, true);
  // Enables just one of the two canvases and does not disable the other; a preceding onHideHUD has
  // both off.
  enable(playerOnRide() ? VehicleCanvas : PlayerControls, true);
}

// Hides the controls but leaves the `HUD` canvas as it is, unlike onHideHUD.
void HUD_PopupManager::onhideControl() {
  activateObjectOf(PauseButton, false);
  enable(PlayerControls, false);
  if (auto* stick = joystickOn(controlss)) {
    stick->domove = true;
    stick->abc();
  }
  enable(VehicleCanvas, false);
  plat::Input::setSimulateMouseWithTouches(true);
}

// In the vehicle only its canvas comes back: the pause button stays hidden
// and the stick stays locked.
void HUD_PopupManager::onshowcontrol() {
  if (playerOnRide()) {
    enable(VehicleCanvas, true);
    return;
  }
  activateObjectOf(PauseButton, true);
  enable(PlayerControls, true);
  plat::Input::setSimulateMouseWithTouches(true);
  if (auto* stick = joystickOn(controlss)) stick->domove = false;
  // Enabling the canvas is not enough if its whole object was deactivated, so the object is
  // switched on as well.
  activateObjectOf(PlayerControls, true);
}

void HUD_PopupManager::ShowMessage(const std::string& Message, float time) {
  // The text is set before the label appears, so the previous message does not show.
  ShowMessage(Message);
  activateObjectOf(SpecialMessage, true);
  // The call is made by name, so this string must match the "HideMessage" op registered above.
  callLater("HideMessage", time);
}

void HUD_PopupManager::ShowMessage(const std::string& Message) {
  if (plat::Text* label = SpecialMessage.get()) label->setText(Message);
}

void HUD_PopupManager::HideMessage() { activateObjectOf(SpecialMessage, false); }

void HUD_PopupManager::setObjectiveList(const std::vector<std::string>& l, int Val) {
  plat::Dropdown* list = ObjectiveList.get();
  if (!list) return;
  // Old entries go first, since addOptions adds to the list; the selection comes last because
  // `Val` refers to the new entries.
  list->clearOptions();
  list->addOptions(l);
  list->setValue(Val);
}

#pragma once
// The level's heads-up display: its canvases, the popups of the level flow,
// the timer and message labels, the action and start buttons, the objective
// drop-down and the screen fader. Shows and hides the HUD and the player
// controls. Sits on the same object as the level's GameManager.
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/fade/screen_fader.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

class AudioManager;

class HUD_PopupManager : public plat::Component {
  PLAT_COMPONENT(HUD_PopupManager)
 public:
  static plat::Ref<HUD_PopupManager> Instance;

  plat::Ref<plat::SceneObject> controlss;  // carries the virtual joystick
  plat::Ref<plat::Canvas> HUD;
  plat::Ref<plat::Canvas> VehicleCanvas;
  plat::Ref<plat::Canvas> PlayerControls;
  plat::Ref<plat::SceneObject> Minimap;
  plat::Ref<plat::Text> ScoreText;
  plat::Ref<plat::Text> TimeText;  // its parent is the whole timer display
  plat::Ref<plat::Text> SpecialMessage;
  plat::Ref<plat::Button> PauseButton;
  plat::Ref<plat::Button> SitInCar;
  plat::Ref<plat::Button> GetOutOfCar;
  plat::Ref<plat::Button> ActionButton;
  plat::Ref<plat::Canvas> PopCanvas;
  plat::Ref<plat::SceneObject> PausePopup;
  plat::Ref<plat::SceneObject> LevelUpPopup;
  plat::Ref<plat::SceneObject> LevelFailPopup;
  plat::Ref<plat::SceneObject> RateUsPopup;
  plat::Ref<plat::SceneObject> rewardpopup;
  plat::Ref<plat::SceneObject> ItemBuyPopup;
  plat::Ref<plat::Button> StartOKButton;
  plat::Ref<plat::Text> LevelDescptionT;
  plat::Ref<plat::SceneObject> LD;
  plat::Ref<plat::SceneObject> grasscuttingbar;
  plat::Ref<plat::SceneObject> faderTemplate;  // an object holding a ScreenFader
  plat::Ref<plat::ScreenFader> fader;          // found or made at start
  plat::Ref<::AudioManager> AM;
  plat::Ref<plat::Dropdown> ObjectiveList;
  std::vector<std::string> ml;  // the HUD itself does not read it
  plat::Ref<plat::Button> CutSceneSkip;

  // Replaces the drop-down's entries by `l` and selects entry `Val`.
  void setObjectiveList(const std::vector<std::string>& l, int Val);
  void onShowHUD();
  void onHideHUD();
  // Shows `Message` for `time` seconds. An earlier message's hide is not
  // cancelled, so it can end this one early.
  void ShowMessage(const std::string& Message, float time);
  // Changes the text only.
  void ShowMessage(const std::string& Message);
  void HideMessage();
  void onhideControl();
  void onshowcontrol();

  // Fades through `fader`: fadeIn covers the screen, fadeOut reveals it.
  // Without a fader both do nothing.
  void fadeIn(float seconds);
  void fadeOut(float seconds);

  void onStart() override;

 private:
  bool playerOnRide() const;
  void findFader();
};

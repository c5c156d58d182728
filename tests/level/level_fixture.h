/*
 * Builds and links the components in the constructor, before any frame has run, so a derived test
 * can change references, saved values or modes ahead of the scene start. Frames then start the
 * components, and the tests act through the raw pointers and read results through the small static
 * helpers. The order in the constructor matters: the canvases come before the children placed
 * under them, and the HUD before the managers that refer to it. Settings are shared by the whole
 * process and are cleared on both sides of a test.
 */
#pragma once
// A small level built in code: the HUD object (HUD_PopupManager,
// GameManager, AudioManager, the interstitial) with its canvases, popups,
// labels and buttons, a level controller with two timed objectives, and
// three braked vehicles. `play()` runs the level past its description
// panel, to where the start button shows.
#include <string>

#include "level/audio_manager.h"
#include "level/game_manager.h"
#include "level/hud_popup_manager.h"
#include "level/interstitial_ad_example.h"
#include "level/level_manager.h"
#include "level/objective_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/engine_fixture.h"
#include "platform/input/input_module.h"
#include "platform/input/virtual_joystick.h"
#include "platform/physics/rigid_body.h"
#include "platform/settings/settings.h"

namespace hud_testing {

class LevelTest : public plat::testing::EngineTest {
 protected:
  LevelTest() {
    plat::Settings::clear();
    hudObject = &world().createObject("HUDRoot");
    hud = &hudObject->add<HUD_PopupManager>();
    gm = &hudObject->add<GameManager>();
    audio = &hudObject->add<AudioManager>();
    ad = &hudObject->add<InterstitialAdExample>();

    hud->HUD = canvas("HUD");
    hud->PlayerControls = canvas("PlayerControls");
    hud->VehicleCanvas = canvas("VehicleCanvas");
    hud->PopCanvas = canvas("PopCanvas");
    // The time label gets a parent of its own because the level shows and hides that parent, not
    // the label.
    plat::SceneObject& timer = child("Timer", &hud->HUD.get()->object());
    hud->TimeText = &child("TimeText", &timer).add<plat::Text>();
    // Starts inactive, so a visible message in a test can only come from a call made during it.
    hud->SpecialMessage = &child("Message", &hud->HUD.get()->object(), false).add<plat::Text>();
    hud->PauseButton = &child("Pause", &hud->HUD.get()->object()).add<plat::Button>();
    // Hidden at first: the level itself brings the start button up once the description panel is
    // done, which is where play() ends.
    hud->StartOKButton = &child("StartOK", &hud->PopCanvas.get()->object(), false).add<plat::Button>();
    hud->controlss = &child("Stick", &hud->PlayerControls.get()->object());
    // The stick sits on the object that the HUD knows as controlss, so locking and centring done
    // through the HUD can be read back here.
    joystick = &hud->controlss.get()->add<plat::VirtualJoystick>();
    hud->ObjectiveList = &child("Objectives", &hud->HUD.get()->object()).add<plat::Dropdown>();
    hud->PausePopup = popup("PausePopup");
    hud->LevelUpPopup = popup("LevelUpPopup");
    hud->LevelFailPopup = popup("LevelFailPopup");
    hud->RateUsPopup = popup("RateUsPopup");
    hud->rewardpopup = popup("rewardpopup");
    hud->ItemBuyPopup = popup("ItemBuyPopup");
    hud->LD = popup("LD");
    hud->grasscuttingbar = &child("GrassBar", hudObject);
    hud->AM = audio;

    gm->hudPopupManager = hud;
    gm->AudioManager = audio;
    gm->intad = ad;
    // The stars lie under the level-up popup and start hidden, so one that is active was switched
    // on by the manager.
    gm->star1 = &child("star1", hud->LevelUpPopup.get(), false);
    gm->star2 = &child("star2", hud->LevelUpPopup.get(), false);
    gm->star3 = &child("star3", hud->LevelUpPopup.get(), false);
    gm->vcont = &child("VehicleControls", hudObject);
    gm->playercontrols = &child("PlayerControlsRoot", hudObject);
    gm->carss = &car("Car1");
    gm->carss2 = &car("Car2");
    gm->carss3 = &car("Car3");
    // This reference is to the body itself, while the three cars are held as objects whose body
    // has to be looked up.
    gm->rgrassremover_carb = car("Mower").get<plat::RigidBody>();

    plat::SceneObject& lmObject = world().createObject("LevelManager");
    objectives = &lmObject.add<ObjectiveManager>();
    // Both objectives have 100 seconds, enough for the countdown to outlast the frames the tests
    // run.
    objectives->objectives = {{"GoHome", "Walk home", 100, false}, {"Sleep", "Go to bed", 100, false}};
    lm = &lmObject.add<LevelManager>();
    // The controller and the manager refer to each other's world by explicit links. Tests that
    // check a missing link set one of these to null after the constructor.
    lm->gameManager = gm;
    lm->hudPopupManager = hud;
    lm->objectiveManager = objectives;
    lm->AudioManager = audio;
  }
  ~LevelTest() override { plat::Settings::clear(); }

  // Starts everything and runs past the description panel.
  void play() { frames(20); }

  // Creates the object and sets its own active flag, which hides nothing but itself and what lies
  // below it.
  plat::SceneObject& child(const std::string& name, plat::SceneObject* parent, bool active = true) {
    plat::SceneObject& o = world().createObject(name, parent);
    o.setActive(active);
    return o;
  }
  plat::Canvas* canvas(const std::string& name) { return &child(name, hudObject).add<plat::Canvas>(); }
  // Needs PopCanvas to be set already, as it places the popup beneath it. Popups start hidden, so
  // an active one has been opened during the test.
  plat::SceneObject* popup(const std::string& name) { return &child(name, &hud->PopCanvas.get()->object(), false); }
  plat::SceneObject& car(const std::string& name) {
    plat::SceneObject& o = world().createObject(name);
    o.add<plat::RigidBody>();
    return o;
  }
  // Follows the reference without a check, as the two helpers below do, so the tested field has to
  // be set and the car has to carry a body.
  static float drag(const plat::Ref<plat::SceneObject>& car) { return car.get()->get<plat::RigidBody>()->drag(); }
  // Reads the object's own flag and not whether its parents are active too. A star can therefore
  // count as active while the popup around it is hidden.
  static bool active(const plat::Ref<plat::SceneObject>& o) { return o.get()->activeSelf(); }
  static bool enabled(const plat::Ref<plat::Canvas>& c) { return c.get()->enabled(); }

  // A key pressed in one frame and released in the next.
  void tapKey(plat::Key key) {
    // The key has to stay down for a whole frame to be seen, and the second frame makes the
    // release known before the test continues.
    auto* input = engine.module<plat::InputModule>();
    input->setKey(key, true);
    frames(1);
    input->setKey(key, false);
    frames(1);
  }

  // Counts requests, including those the network turned down because nothing was loaded, so the
  // tests do not depend on load times.
  int adShowRequests() const {
    return plat::SimulatedAdNetwork::current()->showRequests("Interstitial_Android");
  }

  // Plain pointers into the scene, which owns the objects. They must not be used once their object
  // is removed or the scene has been left.
  plat::SceneObject* hudObject = nullptr;
  HUD_PopupManager* hud = nullptr;
  GameManager* gm = nullptr;
  AudioManager* audio = nullptr;
  InterstitialAdExample* ad = nullptr;
  plat::VirtualJoystick* joystick = nullptr;
  ObjectiveManager* objectives = nullptr;
  LevelManager* lm = nullptr;
};

}  // namespace hud_testing

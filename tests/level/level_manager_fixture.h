#pragma once
// The small level of level_fixture.h, plus what the level controller itself
// moves: a player with its follow camera, a vehicle, a start pose, the
// success camera, the minimap, the description label and the cut-scene skip
// button. The level starts at the first frame, so a test can change any
// field before it.
#include "level/level_start_cutscene.h"
#include "level_fixture.h"
#include "platform/minimap/minimap.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

namespace level_testing {

class LevelControllerTest : public hud_testing::LevelTest {
 protected:
  LevelControllerTest() {
    plat::Prefs::setInt("key", 4);
    plat::SceneObject& popups = hud->PopCanvas.get()->object();
    hud->LevelDescptionT = description = &child("LevelDescptionT", &popups).add<plat::Text>();
    hud->CutSceneSkip = skipButton = &child("CutSceneSkip", &popups, false).add<plat::Button>();
    plat::SceneObject& mapObject = child("Minimap", &hud->HUD.get()->object());
    minimap = &mapObject.add<plat::Minimap>();
    hud->Minimap = &mapObject;
    timeText = hud->TimeText.get();
    ld = hud->LD.get();
    startButton = hud->StartOKButton.get();
    objectiveList = hud->ObjectiveList.get();
    popCanvas = hud->PopCanvas.get();

    player = &world().createObject("Player");
    player->setTag("Player");
    playerCamera = &world().createObject("PlayerCamera");
    camera = &child("View", playerCamera).add<plat::Camera>();
    vehicle = &world().createObject("Vehicle");
    start = &world().createObject("PlayerStart").transform();
    start->setPosition({5, 0, 7});
    start->setEulerAngles({0, 90, 0});
    eventCamera = &child("EventCamera", nullptr, false);

    lm->object().setTag("LevelManager");
    lm->Player = player;
    lm->Playervehicle = vehicle;
    lm->PlayerCamera = playerCamera;
    lm->EventCamera = eventCamera;
    lm->PlayerInitialPosition = start;
    lm->LDTime = 3;
  }

  void setObjectives(const std::vector<ObjectiveManager::Objectives>& records) { objectives->objectives = records; }
  // The level's own cut-scene camera; `skippable` sets IsSkipAble.
  LevelStartCutscene& addStartCutscene(float seconds, bool skippable) {
    plat::SceneObject& cam = child("StartCutsceneCamera", nullptr, false);
    LevelStartCutscene& shot = cam.add<LevelStartCutscene>();
    shot.IsSkipAble = skippable;
    lm->LevelStartCutsceneCamera = &cam;
    lm->UseLevelStartCutscene = true;
    lm->LevelStartCutSceneTime = seconds;
    return shot;
  }
  void runFor(float seconds, float dt = 0.1f) { engine.runFor(seconds, dt); }

  plat::Text* description;
  plat::Button* skipButton;
  plat::Minimap* minimap;
  plat::Text* timeText;
  plat::SceneObject* ld;
  plat::Button* startButton;
  plat::Dropdown* objectiveList;
  plat::Canvas* popCanvas;
  plat::SceneObject* player;
  plat::SceneObject* playerCamera;
  plat::Camera* camera;
  plat::SceneObject* vehicle;
  plat::Transform* start;
  plat::SceneObject* eventCamera;
};

}  // namespace level_testing

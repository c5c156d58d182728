#pragma once
// A level with a mission chain: the level fixture's HUD and controller, an
// action button, the player on foot and the player's vehicle (each with a
// collider), and a chain parent whose checkpoints are added in order. Only
// the first checkpoint is active, as in content.
#include <string>

#include "../level/level_fixture.h"
#include "checkpoints/check_point_system.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/button.h"

namespace checkpoint_testing {

class CheckpointTest : public hud_testing::LevelTest {
 protected:
  CheckpointTest() {
    lm->object().setTag("LevelManager");
    hud->ActionButton = &child("Action", &hud->HUD.get()->object(), false).add<plat::Button>();
    player = &body("Player", "Player");
    vehicle = &body("Car", "PlayerVehicle");
    stranger = &body("Dog", "Untagged");
    chain = &world().createObject("Checkpoints");
    playerControl = &child("PlayerControl", nullptr);
    playerCam = &child("PlayerCam", nullptr);
  }

  plat::Collider& body(const std::string& name, const std::string& tag) {
    plat::SceneObject& o = world().createObject(name);
    o.setTag(tag);
    return o.add<plat::BoxCollider>();
  }

  // A checkpoint at the end of the chain; active only when it is the first.
  CheckPointSystem& addCheckpoint(CheckPoint kind, const std::string& name = "") {
    const int index = chain->childCount();
    plat::SceneObject& o = world().createObject(name.empty() ? "CP" + std::to_string(index) : name, chain);
    o.setActive(index == 0);
    auto& cp = o.add<CheckPointSystem>();
    cp.checkPointType = kind;
    cp.AutoAction = true;
    cp.playercontrol = playerControl;
    cp.playercam = playerCam;
    return cp;
  }

  CheckPointSystem& checkpoint(int i) const { return *chain->child(i)->get<CheckPointSystem>(); }
  bool advanced() const { return chain->childCount() > 0 && chain->child(0)->name() == "next"; }
  bool actionButtonShown() const { return hud->ActionButton.get()->object().activeSelf(); }
  bool controlsShown() const { return enabled(hud->PlayerControls); }

  plat::Collider* player = nullptr;
  plat::Collider* vehicle = nullptr;
  plat::Collider* stranger = nullptr;
  plat::SceneObject* chain = nullptr;
  plat::SceneObject* playerControl = nullptr;
  plat::SceneObject* playerCam = nullptr;
};

}  // namespace checkpoint_testing

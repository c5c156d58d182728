#pragma once
// The level's controller: names the level, places the player, plays the
// optional start cut-scene, types the level description, then owns the
// ordered objectives, the countdown of the current one and the player's
// on-foot / in-vehicle state. It decides success (every objective reported
// in order) and timeout failure and hands both to the GameManager.
#include <string>
#include <vector>

#include "level/player_state.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/time/sequence.h"

namespace plat {
class Animator;
class AudioSource;
}  // namespace plat
class GameManager;
class ObjectiveManager;
class HUD_PopupManager;
class CutSceneManager;
class DialogueManager;
class AudioManager;

class LevelManager : public plat::Component {
  PLAT_COMPONENT(LevelManager)
 public:
  static plat::Ref<LevelManager> instance;

  std::string LevelName;
  std::string LevelDescription;
  int LDTime = 0;  // seconds the description panel stays up
  plat::Ref<GameManager> gameManager;
  plat::Ref<ObjectiveManager> objectiveManager;
  plat::Ref<HUD_PopupManager> hudPopupManager;
  plat::Ref<CutSceneManager> cutsceneManager;
  plat::Ref<DialogueManager> dialogueManager;
  plat::Ref<::AudioManager> AudioManager;
  plat::Ref<plat::AudioSource> typr;  // typing sound
  plat::Ref<plat::SceneObject> Player;
  plat::Ref<plat::SceneObject> Playervehicle;
  PlayerState PlayerStartState = PlayerState::onFoot;  // scene data: a level may start in the car
  bool MovePlayerToTransform = false;
  plat::Ref<plat::Transform> PlayerInitialPosition;
  bool MoveVehicleToTransform = false;
  plat::Ref<plat::Transform> VehicleInitialPosition;
  plat::Ref<plat::Animator> PlayerAnimator;  // refilled from playeraforanim whenever missing
  plat::Ref<plat::SceneObject> PlayerCamera;
  plat::Ref<plat::SceneObject> VehiclesCamera;
  plat::Ref<plat::SceneObject> EventCamera;  // carries an ::EventCamera, switched on at success
  plat::Ref<plat::SceneObject> LevelStartCutsceneCamera;
  std::vector<plat::Ref<plat::SceneObject>> MotionCapturingCamera;
  float LevelStartCutSceneTime = 0;
  bool UseLevelStartCutscene = false;
  bool UseTimer = false;
  bool isTimeTrial = true;
  int ObjectiveCount = 0;
  int CurrentObjectiveCount = -1;  // the next objective record to load
  int ObjectiveCompleted = 0;
  float ObjectiveTimer = 0;  // seconds left for the current objective
  std::string ObjectiveName;
  plat::Ref<plat::SceneObject> playeraforanim;
  static plat::Ref<LevelManager> Instance;  // twin of instance

  // --- Objectives and outcome ------------------------------------------------
  void TaskCompleted(const std::string& TaskName);
  void Failed();
  void ResumeCheckPoint() {}
  void SetPlayerState(PlayerState ps) { PlayerCurrentState = ps; }
  PlayerState getPlayerState() const { return PlayerCurrentState; }
  int getLevelNumber() const { return LevelNumber; }

  // --- Scene start -------------------------------------------------------------
  void SetPlayerStartState();
  void SetObjectiveList();
  void GetObjective();
  void ResetTimer();
  plat::Sequence StartCutscene(float time);
  void EndCutscene();
  plat::Sequence StartLevel();
  plat::Sequence ShowText();
  void typing();
  void typingoff();

  // What the description shows so far.
  const std::string& shownDescription() const { return currentText; }

  void onStart() override;
  void onFrame() override;

 private:
  void TaskFailed(int FailedTaskNumber);
  void splitTimer();
  void showTimeText(const std::string& text);
  void showCountdown();
  void seatPlayerInVehicle();
  void pointMinimapAtPlayerCamera();

  int LevelNumber = 0;
  PlayerState PlayerCurrentState = PlayerState::onFoot;
  int minute = 0;
  int Seconds = 0;
  std::vector<std::string> AllDescriptions;
  std::vector<std::string> des;
  plat::SequenceHandle crtn;
  std::string currentText;
  bool boardingMissingLogged_ = false;
};

/*
 * Drives a level from scene start to its outcome. onStart loads the first objective, places the
 * player and starts either StartCutscene, which ends in EndCutscene and so in StartLevel, or
 * StartLevel directly. StartLevel opens the description panel while ShowText types into it as a
 * separate sequence. From then on onFrame runs the countdown while UseTimer is set, and
 * TaskCompleted advances through the objectives by name. ObjectiveCompleted and
 * CurrentObjectiveCount are the shared progress that both outcomes rely on.
 */
#include "level/level_manager.h"

#include <algorithm>

#include "level/audio_manager.h"
#include "level/cutscene_manager.h"
#include "level/dialogue_manager.h"
#include "level/game_manager.h"
#include "level/hud_popup_manager.h"
#include "level/level_list.h"
#include "level/level_start_cutscene.h"
#include "level/objective_manager.h"
#include "level/typed_letters.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/minimap/minimap.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

plat::Ref<LevelManager> LevelManager::instance;
plat::Ref<LevelManager> LevelManager::Instance;

PLAT_REGISTER(LevelManager, r) {
  r.priority(-100);
  r.field("LevelName", &LevelManager::LevelName);
  r.field("LevelDescription", &LevelManager::LevelDescription);
  r.field("LDTime", &LevelManager::LDTime);
  r.field("gameManager", &LevelManager::gameManager);
  r.field("objectiveManager", &LevelManager::objectiveManager);
  r.field("hudPopupManager", &LevelManager::hudPopupManager);
  r.field("cutsceneManager", &LevelManager::cutsceneManager);
  r.field("dialogueManager", &LevelManager::dialogueManager);
  r.field("AudioManager", &LevelManager::AudioManager);
  r.field("typr", &LevelManager::typr);
  r.field("Player", &LevelManager::Player);
  r.field("Playervehicle", &LevelManager::Playervehicle);
  r.field("PlayerStartState", &LevelManager::PlayerStartState);
  r.field("MovePlayerToTransform", &LevelManager::MovePlayerToTransform);
  r.field("PlayerInitialPosition", &LevelManager::PlayerInitialPosition);
  r.field("MoveVehicleToTransform", &LevelManager::MoveVehicleToTransform);
  r.field("VehicleInitialPosition", &LevelManager::VehicleInitialPosition);
  r.field("PlayerAnimator", &LevelManager::PlayerAnimator);
  r.field("PlayerCamera", &LevelManager::PlayerCamera);
  r.field("VehiclesCamera", &LevelManager::VehiclesCamera);
  r.field("EventCamera", &LevelManager::EventCamera);
  r.field("LevelStartCutsceneCamera", &LevelManager::LevelStartCutsceneCamera);
  r.field("MotionCapturingCamera", &LevelManager::MotionCapturingCamera);
  r.field("LevelStartCutSceneTime", &LevelManager::LevelStartCutSceneTime);
  r.field("UseLevelStartCutscene", &LevelManager::UseLevelStartCutscene);
  r.field("UseTimer", &LevelManager::UseTimer);
  r.field("isTimeTrial", &LevelManager::isTimeTrial);
  r.field("ObjectiveCount", &LevelManager::ObjectiveCount);
  r.field("CurrentObjectiveCount", &LevelManager::CurrentObjectiveCount);
  r.field("ObjectiveCompleted", &LevelManager::ObjectiveCompleted);
  r.field("ObjectiveTimer", &LevelManager::ObjectiveTimer);
  r.field("ObjectiveName", &LevelManager::ObjectiveName);
  r.field("playeraforanim", &LevelManager::playeraforanim);
  r.op("TaskCompleted", &LevelManager::TaskCompleted);
  r.op("Failed", &LevelManager::Failed);
  r.op("ResumeCheckPoint", &LevelManager::ResumeCheckPoint);
  r.op("SetPlayerStartState", &LevelManager::SetPlayerStartState);
  r.op("SetObjectiveList", &LevelManager::SetObjectiveList);
  r.op("GetObjective", &LevelManager::GetObjective);
  r.op("ResetTimer", &LevelManager::ResetTimer);
  r.op("EndCutscene", &LevelManager::EndCutscene);
  r.op("typing", &LevelManager::typing);
  r.op("typingoff", &LevelManager::typingoff);
  r.sequence("StartLevel", &LevelManager::StartLevel);
  r.sequence("ShowText", &LevelManager::ShowText);
}

namespace {

void setActive(const plat::Ref<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* object = o.get()) object->setActive(on);
}

// Switches the object that carries the widget, not just the widget component; an empty reference
// is skipped.
template <class W>
void setObjectActive(const plat::Ref<W>& widget, bool on) {
  if (W* w = widget.get()) w->object().setActive(on);
}

void place(plat::SceneObject& object, const plat::Transform& pose) {
  object.transform().setPosition(pose.position());
  object.transform().setRotation(pose.rotation());
}

int letterCount(const std::string& text) { return static_cast<int>(typedLetters(text).size()); }

// The byte offset where letter `letters` starts (the end when there are fewer).
size_t letterOffset(const std::string& text, int letters) {
  // Walks whole letters so that a cut never lands inside one made of several bytes. With letters =
  // 2 and pieces of 1, 2 and 1 bytes, the third pass returns 3; with letters = 0 the first pass
  // returns 0, an empty prefix.
  size_t at = 0;
  for (std::string_view letter : typedLetters(text)) {
    if (letters-- == 0) return at;
    at += letter.size();
  }
  return text.size();
}

}  // namespace

// --- Scene start ----------------------------------------------------------------

void LevelManager::onStart() {
  instance = this;
  Instance = this;
  if (Player && !Player.get()->activeSelf()) Player.get()->setActive(true);
  LevelName = plat::Engine::current().scenes().activeName();
  LevelNumber = levelmanager::GetLevel();
  if (GameManager* gm = gameManager.get()) gm->levelManager = this;

  // These resets and the count must come before SetObjectiveList, which sizes its lists by
  // ObjectiveCount, and before GetObjective, which reads the record at CurrentObjectiveCount.
  CurrentObjectiveCount = 0;
  ObjectiveCompleted = 0;
  ObjectiveCount = objectiveManager ? objectiveManager.get()->getObjectivesCount() : 0;
  SetObjectiveList();
  // Before the player is placed: being seated in the car may already report
  // the first objective.
  GetObjective();
  SetPlayerStartState();

  // Only the cut-scene's handle is kept, because EndCutscene has to be able to stop it.
  if (UseLevelStartCutscene) crtn = startSequence(StartCutscene(LevelStartCutSceneTime));
  else startSequence(StartLevel());
  // Comes after GetObjective because it displays the ObjectiveTimer loaded there.
  ResetTimer();
}

void LevelManager::SetObjectiveList() {
  AllDescriptions.assign(ObjectiveCount, std::string());
  des.clear();
  for (int i = 0; i < ObjectiveCount; ++i) {
    AllDescriptions[i] = objectiveManager ? objectiveManager.get()->getObjectiveDescription(i) : std::string();
    des.push_back(AllDescriptions[i]);
  }
  hudPopupManager.call(&HUD_PopupManager::setObjectiveList, des, 0);
}

// Loads the record at CurrentObjectiveCount and then steps past it, so the counter stands one
// beyond the active objective: after scene start record 0 is active and the counter is 1. An index
// past the end is harmless, since the objective manager answers with an empty name and time 0.
void LevelManager::GetObjective() {
  if (ObjectiveManager* om = objectiveManager.get()) {
    ObjectiveName = om->getObjectiveName(CurrentObjectiveCount);
    ObjectiveTimer = om->getObjectiveTime(CurrentObjectiveCount);
  } else {
    plat::Log::write("No Objective Found");
    ObjectiveName.clear();
    ObjectiveTimer = 0;
  }
  ++CurrentObjectiveCount;
}

void LevelManager::SetPlayerStartState() {
  // For a start in the car it is the vehicle that goes to PlayerInitialPosition;
  // VehicleInitialPosition is used only by the on-foot path below.
  if (PlayerStartState == PlayerState::onRide) {
    if (MovePlayerToTransform && Playervehicle && PlayerInitialPosition) place(*Playervehicle.get(), *PlayerInitialPosition.get());
    seatPlayerInVehicle();  // the boarding component sets the state and the minimap itself
    return;
  }
  if (MovePlayerToTransform && Player && PlayerInitialPosition) place(*Player.get(), *PlayerInitialPosition.get());
  if (MoveVehicleToTransform && Playervehicle && VehicleInitialPosition)
    place(*Playervehicle.get(), *VehicleInitialPosition.get());
  PlayerCurrentState = PlayerStartState;
  pointMinimapAtPlayerCamera();
}

// The boarding component is reached by its operation's name, so a player
// without one (or a build without vehicles) simply stays where it is.
void LevelManager::seatPlayerInVehicle() {
  // Takes the first component that offers the operation and stops there, so the player is not
  // seated twice.
  if (plat::SceneObject* player = Player.get()) {
    for (auto& c : player->components())
      if (c->type().op("startSitIn")) {
        c->invoke("startSitIn", plat::Arg(Playervehicle));
        return;
      }
  }
  if (!boardingMissingLogged_)
    plat::Log::write("LevelManager: no EnterExitPlayer on the player; the level starts without seating it");
  boardingMissingLogged_ = true;
}

void LevelManager::pointMinimapAtPlayerCamera() {
  HUD_PopupManager* hud = hudPopupManager.get();
  plat::SceneObject* mapObject = hud ? hud->Minimap.get() : nullptr;
  plat::Minimap* map = mapObject ? mapObject->get<plat::Minimap>() : nullptr;
  plat::SceneObject* camera = PlayerCamera.get();
  if (!map || !camera) return;
  // Ends up as the camera of the first child whose subtree has one, or null when no child does.
  // The map follows the PlayerCamera object itself, not that child.
  plat::Camera* view = nullptr;
  for (auto& child : camera->children())
    if ((view = child->getInChildren<plat::Camera>(true))) break;
  map->setReferenceCamera(view);
  map->setTracked(&camera->transform());
}

// --- Start cut-scene and description --------------------------------------------

plat::Sequence LevelManager::StartCutscene(float time) {
  HUD_PopupManager* hud = hudPopupManager.get();
  plat::SceneObject* camera = LevelStartCutsceneCamera.get();
  LevelStartCutscene* shot = camera ? camera->get<LevelStartCutscene>() : nullptr;
  // The skip button appears only when the cut-scene camera carries a LevelStartCutscene marked
  // skippable; otherwise the shot runs its full time.
  if (shot && shot->IsSkipAble && hud && hud->CutSceneSkip) {
    plat::Button& skip = *hud->CutSceneSkip.get();
    skip.object().setActive(true);
    plat::Ref<LevelManager> self = this;
    skip.onClick.add(*this, [self] { self.call(&LevelManager::EndCutscene); });
  }
  plat::Log::write("inCutscene");
  hudPopupManager.call(&HUD_PopupManager::onHideHUD);
  if (hud) setObjectActive(hud->StartOKButton, false);
  setActive(LevelStartCutsceneCamera, true);

  co_await plat::seconds(time);
  hudPopupManager.call(&HUD_PopupManager::fadeIn, 1.0f);
  co_await plat::seconds(0.5f);
  setActive(PlayerCamera, true);
  // EndCutscene stops this very sequence through crtn, so no step that must run may be placed
  // after this call.
  EndCutscene();
}

void LevelManager::EndCutscene() {
  if (::AudioManager* am = AudioManager.get()) am->PlaySound(am->Click);
  // Both the skip button and the end of StartCutscene lead here. Stopping the timed sequence keeps
  // a skipped shot from reaching its own end later and starting StartLevel a second time.
  stopSequence(crtn);
  setActive(LevelStartCutsceneCamera, false);
  hudPopupManager.call(&HUD_PopupManager::fadeIn, 1.0f);
  startSequence(StartLevel());
  if (HUD_PopupManager* hud = hudPopupManager.get()) setObjectActive(hud->CutSceneSkip, false);
}

plat::Sequence LevelManager::StartLevel() {
  co_await plat::seconds(1);
  hudPopupManager.call(&HUD_PopupManager::fadeOut, 1.0f);
  co_await plat::seconds(0.01f);

  // Runs beside this sequence, so the panel's time is not extended by the typing. ShowText waits
  // 1.5 s first: with LDTime 5 about 3.5 s remain for typing, which at 0.05 s a step is roughly 70
  // letters at most before the panel closes.
  startSequence(ShowText());
  // The HUD is looked up afresh after each wait rather than held across it, since it may be gone
  // by the time the sequence resumes.
  if (HUD_PopupManager* hud = hudPopupManager.get()) {
    setActive(hud->LD, true);
    setObjectActive(hud->LevelDescptionT, true);
    if (plat::Canvas* pop = hud->PopCanvas.get()) pop->setEnabled(true);
  }

  co_await plat::seconds(static_cast<float>(LDTime));
  // Typing that has not finished goes on behind the closed panel.
  if (HUD_PopupManager* hud = hudPopupManager.get()) {
    setObjectActive(hud->StartOKButton, true);
    setActive(hud->LD, false);
    setObjectActive(hud->LevelDescptionT, false);
  }
}

plat::Sequence LevelManager::ShowText() {
  co_await plat::seconds(1.5f);
  const int letters = letterCount(LevelDescription);
  // The inclusive bound gives one step more than there are letters: three letters take four steps,
  // from the empty text at 0 to the full text at 3. An empty description still takes one step,
  // which clears the label.
  for (int i = 0; i <= letters; ++i) {
    typing();
    currentText = LevelDescription.substr(0, letterOffset(LevelDescription, i));
    if (HUD_PopupManager* hud = hudPopupManager.get())
      if (plat::Text* label = hud->LevelDescptionT.get()) label->setText(currentText);
    co_await plat::seconds(0.05f);
    // Pausing after each wait means the typing sound is also stopped once the last letter is out.
    typingoff();
  }
}

void LevelManager::typing() { typr.call(&plat::AudioSource::play); }
void LevelManager::typingoff() { typr.call(&plat::AudioSource::pause); }

// --- Countdown ----------------------------------------------------------------------

void LevelManager::splitTimer() {
  // Drops the fraction, then wraps minutes at an hour: 125.9 gives 2 and 5, while 3725 gives 2 and
  // 5 as well. A value just below zero, such as -0.02, becomes 0, so the frame that runs out shows
  // zeros.
  const int whole = static_cast<int>(ObjectiveTimer);
  minute = (whole / 60) % 60;
  Seconds = whole % 60;
}

void LevelManager::showTimeText(const std::string& text) {
  if (HUD_PopupManager* hud = hudPopupManager.get())
    if (plat::Text* label = hud->TimeText.get()) label->setText(text);
}

// At scene start the time shows unpadded; the running countdown pads.
void LevelManager::ResetTimer() {
  splitTimer();
  showTimeText(std::to_string(minute) + " : " + std::to_string(Seconds));
}

void LevelManager::showCountdown() {
  splitTimer();
  // The zero before the minutes is fixed, the one before the seconds depends on the value: 65 s
  // shows as 01 : 05 and 75 s as 01 : 15, each after a leading space.
  showTimeText(" 0" + std::to_string(minute) + (Seconds < 10 ? " : 0" : " : ") + std::to_string(Seconds));
}

void LevelManager::onFrame() {
  // Tried again each frame while the reference is empty, so an animator that turns up later is
  // still picked up.
  if (!PlayerAnimator && playeraforanim) PlayerAnimator = playeraforanim.get()->get<plat::Animator>();
  if (!UseTimer) return;
  ObjectiveTimer -= plat::Time::delta();
  showCountdown();
  if (ObjectiveTimer <= 0) {
    // Cleared before the failure is reported, so the next frame returns early and the same timeout
    // is not reported again.
    UseTimer = false;
    // Steps back to the unfinished objective so that the next GetObjective would load it again.
    // With two objectives done the counter stands at 3 and returns to 2, the record that was
    // active.
    CurrentObjectiveCount = ObjectiveCompleted;
    gameManager.call(&GameManager::onFail);
  }
}

// --- Objectives and outcome ------------------------------------------------------------

void LevelManager::TaskCompleted(const std::string& TaskName) {
  // Only the active objective's name counts, which is what enforces the order; a report for an
  // earlier or later one is dropped without a log line.
  if (TaskName != ObjectiveName) return;
  // The last objective's name stays in ObjectiveName after success, so a repeated report passes
  // the name test. This check keeps it from raising the count past the total.
  if (ObjectiveCompleted >= ObjectiveCount) {
    plat::Log::write("LevelManager: every objective is done; report '" + TaskName + "' ignored");
    return;
  }
  ++ObjectiveCompleted;
  ::AudioManager* am = AudioManager.get();
  if (ObjectiveCompleted == ObjectiveCount) {
    // Stops the countdown before success is handed over, so a finished level cannot still time
    // out.
    UseTimer = false;
    setActive(EventCamera, true);
    gameManager.call(&GameManager::onSuccess);
    if (am) am->PlaySound(am->Win);
    return;
  }
  // Replaces the name and the time together, so the countdown goes on from the new objective's
  // full time and the old name no longer matches.
  GetObjective();
  if (HUD_PopupManager* hud = hudPopupManager.get())
    if (plat::Dropdown* list = hud->ObjectiveList.get()) list->setValue(list->value() + 1);
  if (am) am->PlaySound(am->TaskSound);
}

void LevelManager::Failed() {
  // Makes the same step back as a timeout, with the losing sound added; the timer is stopped so
  // that it cannot report a second failure.
  UseTimer = false;
  CurrentObjectiveCount = ObjectiveCompleted;
  gameManager.call(&GameManager::onFail);
  if (::AudioManager* am = AudioManager.get()) am->PlaySound(am->Lose);
}

void LevelManager::TaskFailed(int FailedTaskNumber) {
  CurrentObjectiveCount = FailedTaskNumber;
  gameManager.call(&GameManager::onFail);
}

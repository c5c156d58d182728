#pragma once
// What surrounds play in a level: the start button, pause and resume, the
// success and failure sequences with their popups, the coin and score
// rewards, the rate-us prompt, interstitial advertisements, the scene
// changes out of a level and two small message popups. Sits on the same
// object as the HUD.
//
// The first onSuccess or onFail of a level visit decides the outcome: it
// stops the countdown and runs its effects and its end sequence once; later
// calls of either are ignored (logged once). ReopenAfterFail takes a failed
// level back to play.
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/asset.h"
#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class HUD_PopupManager;
class AudioManager;
class LevelManager;
class InterstitialAdExample;

// One of the AudioManager's named clips.
using AudioManagerClip = plat::Asset<plat::AudioClip> AudioManager::*;

class GameManager : public plat::Component {
  PLAT_COMPONENT(GameManager)
 public:
  enum class Outcome { Open, Won, Lost };

  static plat::Ref<GameManager> Instance;

  plat::Ref<HUD_PopupManager> hudPopupManager;
  plat::Ref<::AudioManager> AudioManager;
  plat::Ref<LevelManager> levelManager;  // also written by the level controller
  plat::Ref<plat::SceneObject> carss;                 // braked while paused
  plat::Ref<plat::RigidBody> rgrassremover_carb;      // braked hard at success
  plat::Ref<plat::SceneObject> carss2;                // braked while paused and at failure
  plat::Ref<InterstitialAdExample> intad;
  plat::Ref<plat::SceneObject> playercontrols;        // hidden while paused
  plat::Ref<plat::SceneObject> carss3;                // braked while paused and at failure
  plat::Ref<plat::SceneObject> star1;
  plat::Ref<plat::SceneObject> star2;
  plat::Ref<plat::SceneObject> star3;
  plat::Ref<plat::SceneObject> vcont;                 // the vehicle controls
  int score = 0;                                      // saved as "scoreAmount"
  plat::Ref<plat::Text> scoretotal;
  plat::Ref<plat::SceneObject> messeagebtn;           // animator with the trigger "pop"

  void onSuccess();
  void onFail();
  // Takes a failed level back to play (a watcher mini-game's resume button):
  // the failure popup goes, the HUD and the countdown come back, and the
  // next onSuccess or onFail decides the outcome again. Nothing else calls it.
  void ReopenAfterFail();

  void StartOK();
  void OnPause();
  void OnResume();
  void onReload();
  void onHome();
  void onHomeSuccess();
  void onNextLevel();
  void showrateus();
  void onRateUs();
  void OnRateUsLater();
  void rewardclose();
  void onVideoSkip();
  void onHideObjective();
  void popmesseage();
  void ItemBuyPopup();
  void DisableHudCanvas();

  Outcome outcome() const { return outcome_; }

  void onStart() override;
  void onFrame() override;

 // Stars of the level-up popup: all three outside time trials; in a time
  // trial by the time left (below 30: one, 40..50: two, 60..80: three, open
  // bounds; anything else none).
  static int starsFor(bool timeTrial, float timeLeft);

 private:
  plat::Sequence successSequence();
  plat::Sequence failureSequence();
  plat::Sequence messagePopupSequence();
  // True (and logged the first time) when the outcome is already decided.
  bool outcomeSettled();
  // `levelManager`, else the running level controller.
  LevelManager* level() const;
  int levelNumber() const;
  bool timeTrial() const;
  void setTimer(bool running);
  void showAd();
  void showStars();
  void setDrag(const plat::Ref<plat::SceneObject>& car, float drag);
  void playSound(AudioManagerClip clip);
  void loadScene(const std::string& name);

  bool abc = false;  // the level end's advertisement has been shown
  Outcome outcome_ = Outcome::Open;
  bool lateCallLogged_ = false;
  plat::SequenceHandle failure_;
};

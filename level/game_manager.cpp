/*
 * Runs the flow around play: scene start, pause, resume, winning, losing and leaving the level,
 * mostly through ops registered by name. `outcome_` ties it together: onSuccess and onFail both
 * pass outcomeSettled(), move it from Open to Won or Lost, and start a sequence that finishes
 * after a wait. Only ReopenAfterFail sets it back to Open, and only from Lost. The popups and
 * canvases belong to HUD_PopupManager, while the countdown and the level number come from the
 * LevelManager that level() finds.
 */
#include "level/game_manager.h"

#include "level/audio_manager.h"
#include "level/hud_popup_manager.h"
#include "level/interstitial_ad_example.h"
#include "level/level_list.h"
#include "level/level_manager.h"
#include "platform/anim/animator.h"
#include "platform/display/display.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/settings/settings.h"
#include "platform/time/time.h"

plat::Ref<GameManager> GameManager::Instance;

// Scene data finds members by the quoted names, so a string must keep its spelling, odd ones such
// as "messeagebtn" included, even if the C++ member is renamed.
PLAT_REGISTER(GameManager, r) {
  using G = GameManager;
  r.field("hudPopupManager", &G::hudPopupManager);
  r.field("AudioManager", &G::AudioManager);
  r.field("levelManager", &G::levelManager);
  r.field("carss", &G::carss);
  r.field("rgrassremover_carb", &G::rgrassremover_carb);
  r.field("carss2", &G::carss2);
  r.field("intad", &G::intad);
  r.field("playercontrols", &G::playercontrols);
  r.field("carss3", &G::carss3);
  r.field("star1", &G::star1);
  r.field("star2", &G::star2);
  r.field("star3", &G::star3);
  r.field("vcont", &G::vcont);
  r.field("score", &G::score);
  r.field("scoretotal", &G::scoretotal);
  r.field("messeagebtn", &G::messeagebtn);
  r.op("onSuccess", &G::onSuccess);
  r.op("onFail", &G::onFail);
  r.op("ReopenAfterFail", &G::ReopenAfterFail);
  r.op("StartOK", &G::StartOK);
  r.op("OnPause", &G::OnPause);
  r.op("OnResume", &G::OnResume);
  r.op("onReload", &G::onReload);
  r.op("onHome", &G::onHome);
  r.op("onHomeSuccess", &G::onHomeSuccess);
  r.op("onNextLevel", &G::onNextLevel);
  r.op("showrateus", &G::showrateus);
  r.op("onRateUs", &G::onRateUs);
  r.op("OnRateUsLater", &G::OnRateUsLater);
  r.op("rewardclose", &G::rewardclose);
  r.op("onVideoSkip", &G::onVideoSkip);
  r.op("onHideObjective", &G::onHideObjective);
  r.op("popmesseage", &G::popmesseage);
  r.op("ItemBuyPopup", &G::ItemBuyPopup);
  r.op("DisableHudCanvas", &G::DisableHudCanvas);
  r.priority(-110);
}

namespace {

// setActive switches a whole object, while enable below switches only a Canvas component. The two
// states are separate, so undoing one does not undo the other.
void setActive(const plat::Ref<plat::SceneObject>& o, bool on) { o.call(&plat::SceneObject::setActive, on); }

void enable(const plat::Ref<plat::Canvas>& canvas, bool on) { canvas.call(&plat::Canvas::setEnabled, on); }

}  // namespace

// --- Scene start and the frame ---------------------------------------------

void GameManager::onStart() {
  plat::Prefs::setInt("MoneyAmount", 1300);
  plat::Time::setScale(1);
  // The score carries over between levels: it starts from the saved value, or 0 when there is
  // none, and each win adds 100 and saves it again.
  score = plat::Prefs::getInt("scoreAmount", 0);
  plat::Display::setOrientation(plat::Orientation::LandscapeLeft);
  Instance = this;
}

// The score label is rewritten every frame, so code that changes `score` need not touch the text.
// If both debug keys are released in the same frame, only onFail runs.
void GameManager::onFrame() {
  plat::Time::setTargetFrameRate(300);
  scoretotal.call(&plat::Text::setText, std::to_string(score));
  // Debug shortcuts that end the level at once.
  if (plat::Input::keyUp(plat::Key::Digit0)) onFail();
  else if (plat::Input::keyUp(plat::Key::Digit1)) onSuccess();
}

// --- Helpers -------------------------------------------------------------------

LevelManager* GameManager::level() const {
  return levelManager ? levelManager.get() : LevelManager::instance.get();
}

// Without a level controller the number comes from the level list's own GetLevel(). The lower-case
// `levelmanager` is not the class LevelManager.
int GameManager::levelNumber() const {
  LevelManager* lm = level();
  return lm ? lm->getLevelNumber() : levelmanager::GetLevel();
}

// Without a level controller the level counts as no time trial.
bool GameManager::timeTrial() const {
  LevelManager* lm = level();
  return lm && lm->isTimeTrial;
}

void GameManager::setTimer(bool running) {
  if (LevelManager* lm = level()) lm->UseTimer = running;
}

void GameManager::showAd() { intad.call(&InterstitialAdExample::ShowAd); }

// `clip` picks one of the manager's clip fields, so &::AudioManager::Click plays am->Click. The
// leading :: is needed because the field AudioManager hides the class of that name inside
// GameManager.
void GameManager::playSound(AudioManagerClip clip) {
  if (::AudioManager* am = AudioManager.get()) am->PlaySound(am->*clip);
}

// A missing object, or one without a RigidBody on it, is skipped, so callers can brake all the
// cars without checking which ones the level has.
void GameManager::setDrag(const plat::Ref<plat::SceneObject>& car, float drag) {
  plat::SceneObject* o = car.get();
  if (plat::RigidBody* body = o ? o->get<plat::RigidBody>() : nullptr) body->setDrag(drag);
}

void GameManager::loadScene(const std::string& name) {
  if (plat::Engine* e = plat::Engine::currentOrNull()) e->scenes().load(name);
}

// Guards both outcome calls. The log flag keeps repeated calls, such as a trigger firing again and
// again, down to one message until ReopenAfterFail clears it.
bool GameManager::outcomeSettled() {
  if (outcome_ == Outcome::Open) return false;
  if (!lateCallLogged_) {
    plat::Log::write("GameManager: the level's outcome is already decided; later onSuccess and onFail calls are ignored");
    lateCallLogged_ = true;
  }
  return true;
}

// --- Level outcome ------------------------------------------------------------

void GameManager::onSuccess() {
  if (outcomeSettled()) return;
  outcome_ = Outcome::Won;
  setTimer(false);
  // `abc` is shared with onFail and survives ReopenAfterFail, so a level that is lost, reopened
  // and then won shows the end advertisement once.
  if (!abc) {
    showAd();
    abc = true;
  }
  if (HUD_PopupManager* hud = hudPopupManager.get()) setActive(hud->rewardpopup, true);
  // The 200 coins are added only where a "Coins" entry already exists; a win does not create one.
  if (plat::Prefs::has("Coins")) plat::Prefs::setInt("Coins", plat::Prefs::getInt("Coins") + 200);
  // Asks for a rating after every third level, beginning with the first: 1, 4, 7 and so on.
  if (levelNumber() % 3 == 1) showrateus();
  startSequence(successSequence());
}

// Hides the HUD, advances the level and activates the level-up popup before the wait; a second
// later it enables PopCanvas, pays out the score and shows the stars.
plat::Sequence GameManager::successSequence() {
  hudPopupManager.call(&HUD_PopupManager::onHideHUD);
  levelmanager::UpdateLevel(levelNumber() + 1);
  if (HUD_PopupManager* hud = hudPopupManager.get()) setActive(hud->LevelUpPopup, true);

  co_await plat::seconds(1);

  setActive(vcont, false);
  if (HUD_PopupManager* hud = hudPopupManager.get()) {
    setActive(hud->LevelFailPopup, false);
    setActive(hud->grasscuttingbar, false);
  }
  // Takes the body directly, unlike the `carss` fields, which hold objects and go through setDrag.
  rgrassremover_carb.call(&plat::RigidBody::setDrag, 2000.0f);
  if (HUD_PopupManager* hud = hudPopupManager.get()) enable(hud->PopCanvas, true);
  score += 100;
  plat::Prefs::setInt("scoreAmount", score);
  showStars();
}

// The bounds are exclusive: 45 seconds left gives two stars, but exactly 40 or 50 gives none, and
// so does exactly 30 or 60.
int GameManager::starsFor(bool timeTrial, float timeLeft) {
  if (!timeTrial) return 3;
  if (timeLeft < 30) return 1;
  if (timeLeft > 40 && timeLeft < 50) return 2;
  if (timeLeft > 60 && timeLeft < 80) return 3;
  return 0;  // the gaps 30..40, 50..60 and 80 up earn nothing
}

void GameManager::showStars() {
  LevelManager* lm = level();
  // The 0 used without a controller never costs stars, because timeTrial() is then false and
  // starsFor returns 3 before looking at the time.
  int stars = starsFor(timeTrial(), lm ? lm->ObjectiveTimer : 0);
  // The checks add up: two stars activate star1 and star2. Nothing here switches a star off.
  if (stars >= 1) setActive(star1, true);
  if (stars >= 2) setActive(star2, true);
  if (stars >= 3) setActive(star3, true);
}

void GameManager::onFail() {
  if (outcomeSettled()) return;
  outcome_ = Outcome::Lost;
  setTimer(false);
  if (!abc) {
    showAd();
    abc = true;
  }
  // The handle is kept so that ReopenAfterFail can stop the sequence while it is still waiting.
  failure_ = startSequence(failureSequence());
}

plat::Sequence GameManager::failureSequence() {
  setDrag(carss2, 10);
  setDrag(carss3, 10);
  hudPopupManager.call(&HUD_PopupManager::onHideHUD);

  co_await plat::seconds(2);

  if (HUD_PopupManager* hud = hudPopupManager.get()) {
    setActive(hud->LevelFailPopup, true);
    enable(hud->PopCanvas, true);
  }
}

void GameManager::ReopenAfterFail() {
  if (outcome_ != Outcome::Lost) {
    plat::Log::write("GameManager: ReopenAfterFail ignored, the level has not failed");
    return;
  }
  // Must come before the level reopens: during the two-second wait the sequence would otherwise go
  // on to show the failure popup over resumed play.
  stopSequence(failure_);
  outcome_ = Outcome::Open;
  lateCallLogged_ = false;
  setDrag(carss2, 0);
  setDrag(carss3, 0);
  if (HUD_PopupManager* hud = hudPopupManager.get()) {
    setActive(hud->LevelFailPopup, false);
    enable(hud->PopCanvas, false);
    hud->onShowHUD();
  }
  // Only a time trial has a countdown to restart; onFail stopped it.
  if (timeTrial()) setTimer(true);
}

// --- Start, pause and resume ----------------------------------------------------

void GameManager::StartOK() {
  showAd();
  plat::Time::setScale(1);
  HUD_PopupManager* hud = hudPopupManager.get();
  if (hud) {
    if (plat::Button* start = hud->StartOKButton.get()) start->object().setActive(false);
    enable(hud->PopCanvas, false);
  }
  LevelManager* lm = level();
  // onShowHUD below enables only the canvas component, so the vehicle canvas's object has to be
  // made active here for a player who starts in the vehicle.
  if (hud && lm && lm->getPlayerState() == PlayerState::onRide)
    if (plat::Canvas* vehicle = hud->VehicleCanvas.get()) vehicle->object().setActive(true);
  hudPopupManager.call(&HUD_PopupManager::onShowHUD);
  playSound(&::AudioManager::Click);
  if (timeTrial()) {
    setTimer(true);
  } else if (hud) {
    // Outside time trials the whole timer display goes, which is the label's parent and not just
    // the label.
    plat::Text* time = hud->TimeText.get();
    if (plat::SceneObject* display = time ? time->object().parent() : nullptr) display->setActive(false);
  }
}

// Holds the cars with drag 10 and stops the countdown; the time scale is left alone. OnResume
// undoes these steps, so a new one here needs its counterpart there.
void GameManager::OnPause() {
  showAd();  // on every pause
  setDrag(carss, 10);
  setDrag(carss2, 10);
  setDrag(carss3, 10);
  if (HUD_PopupManager* hud = hudPopupManager.get()) {
    enable(hud->PopCanvas, true);
    hud->onHideHUD();
    setActive(hud->PausePopup, true);
  }
  playSound(&::AudioManager::popUpSound);
  setTimer(false);
  setActive(playercontrols, false);
}

void GameManager::OnResume() {
  plat::Time::setScale(1);
  setDrag(carss, 0);
  setDrag(carss2, 0);
  setDrag(carss3, 0);
  setActive(playercontrols, true);
  playSound(&::AudioManager::Click);
  if (HUD_PopupManager* hud = hudPopupManager.get()) {
    enable(hud->PopCanvas, false);
    hud->onShowHUD();
    setActive(hud->PausePopup, false);
  }
  // A decided level keeps its countdown stopped.
  if (timeTrial() && outcome_ == Outcome::Open) setTimer(true);
  setActive(vcont, true);
}

// --- Leaving the level ---------------------------------------------------------------

void GameManager::onReload() {
  playSound(&::AudioManager::Click);
  LevelManager* lm = level();
  plat::Engine* e = plat::Engine::currentOrNull();
  // Prefers the controller's LevelName, then the active scene. The last fallback is reached only
  // without an engine, and loadScene then loads nothing.
  loadScene(lm ? lm->LevelName : e ? e->scenes().activeName() : std::string());
}

void GameManager::onHome() {
  playSound(&::AudioManager::Click);
  loadScene("Menu");
}

void GameManager::onHomeSuccess() { onHome(); }

// setLevel asks for "characterselection" when the next level is unlocked;
// the level list asked for after it wins, with "key" already on the next level.
void GameManager::onNextLevel() {
  playSound(&::AudioManager::Click);
  int next = levelNumber() + 1;
  levelmanager::setLevel(next);
  // Reading the level back tells whether the selection took effect; the message is skipped if it
  // did not, but the level list loads either way.
  if (levelmanager::GetLevel() == next)
    plat::Log::write("GameManager: level " + std::to_string(next) + " selected; going to the level list");
  loadScene("levelselecion");
}

// --- Prompts and popups -----------------------------------------------------------------

void GameManager::showrateus() {
  if (HUD_PopupManager* hud = hudPopupManager.get()) setActive(hud->RateUsPopup, true);
}

void GameManager::onRateUs() {
  playSound(&::AudioManager::Click);
  // The store page opens outside the game; only the request is recorded.
  plat::Log::write("open link " + plat::Settings::getString("links.rateUs"));
}

void GameManager::OnRateUsLater() {
  playSound(&::AudioManager::Click);
  if (HUD_PopupManager* hud = hudPopupManager.get()) setActive(hud->RateUsPopup, false);
}

void GameManager::rewardclose() {
  if (HUD_PopupManager* hud = hudPopupManager.get()) setActive(hud->rewardpopup, false);
}

void GameManager::onVideoSkip() { playSound(&::AudioManager::Click); }

void GameManager::onHideObjective() {
  HUD_PopupManager* hud = hudPopupManager.get();
  if (!hud) return;
  enable(hud->PopCanvas, false);
  hud->ObjectiveList.call(&plat::Dropdown::close);
}

void GameManager::ItemBuyPopup() {
  HUD_PopupManager* hud = hudPopupManager.get();
  if (!hud) return;
  setActive(hud->ItemBuyPopup, true);
  enable(hud->PopCanvas, true);
}

void GameManager::DisableHudCanvas() {
  if (HUD_PopupManager* hud = hudPopupManager.get()) enable(hud->PopCanvas, false);
}

void GameManager::popmesseage() { startSequence(messagePopupSequence()); }

// The popup is made active before its trigger is set, and an object without an Animator is still
// shown and hidden, just without the animation.
plat::Sequence GameManager::messagePopupSequence() {
  setActive(messeagebtn, true);
  if (plat::SceneObject* popup = messeagebtn.get())
    if (auto* anim = popup->get<plat::Animator>()) anim->setTrigger("pop");
  co_await plat::seconds(6);
  setActive(messeagebtn, false);
}

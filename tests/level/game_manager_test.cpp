/*
 * Drives a real GameManager through simulated frames and checks how a level starts, is decided,
 * pauses and is left. A test usually writes the saved values first, runs play() so that the scene
 * start can read them, calls the manager directly, and then runs more frames for the delayed
 * popups and stars. Results are read from saved values, canvas and popup flags, vehicle drag,
 * advertisement requests and log lines. A frame stands for 0.1 s here, so the frame counts are
 * timings: 19 frames are 1.9 s.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "level/level_list.h"
#include "level_fixture.h"
#include "platform/display/display.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace hud_testing {
namespace {

using plat::Prefs;

// Has to match the logged text in full, because the tests count lines by it to prove that repeated
// calls leave one entry, not one per call.
constexpr const char* kIgnored =
    "GameManager: the level's outcome is already decided; later onSuccess and onFail calls are ignored";

// Adds nothing to the fixture; it names the plain tests and serves as the base of the parametrised
// suites below.
class GameManagerTest : public LevelTest {};

// The values are set before the first frame because the manager takes them up at scene start. Each
// differs from the expected result, so a skipped reset would show: the stored 5 is overwritten
// with 1300 rather than added to, while the score of 700 is carried over unchanged.
TEST_F(GameManagerTest, SceneStartResetsMoneyAndLoadsTheScore) {
  Prefs::setInt("MoneyAmount", 5);
  Prefs::setInt("scoreAmount", 700);
  plat::Time::setScale(0.5f);
  plat::Display::setOrientation(plat::Orientation::Portrait);
  frames(1);
  EXPECT_EQ(Prefs::getInt("MoneyAmount"), 1300);
  EXPECT_EQ(gm->score, 700);
  EXPECT_EQ(plat::Time::scale(), 1);
  EXPECT_EQ(plat::Display::orientation(), plat::Orientation::LandscapeLeft);
  EXPECT_EQ(GameManager::Instance.get(), gm);
  EXPECT_EQ(plat::Time::targetFrameRate(), 300);
}

// The first outcome of a visit decides; later calls of either change
// nothing and are logged once.
struct SettleCase {
  const char* calls;  // S = onSuccess, F = onFail, in order, in one frame
  GameManager::Outcome outcome;
  bool levelUpShown, failShown;
  // Gains are on top of the 1000 score and 50 coins stored before play, so a win must end at 1100
  // and 250, and a loss must leave both as they were.
  int scoreGain, coinGain;
};

class OutcomeSettling : public GameManagerTest, public ::testing::WithParamInterface<SettleCase> {};

// Runs one call sequence against a fresh level and then checks popups, rewards, advertisement and
// log together, so an ignored call that still had a side effect would be caught.
TEST_P(OutcomeSettling, FirstCallDecides) {
  const SettleCase& c = GetParam();
  Prefs::setInt("scoreAmount", 1000);
  Prefs::setInt("Coins", 50);
  play();
  // No frame runs between the calls, so the later ones arrive before any delayed part of the first
  // outcome has had time to happen.
  for (const char* k = c.calls; *k; ++k) (*k == 'S') ? gm->onSuccess() : gm->onFail();
  // Three seconds, which is longer than the two seconds the failure popup waits.
  frames(30);
  EXPECT_EQ(gm->outcome(), c.outcome);
  EXPECT_EQ(active(hud->LevelUpPopup), c.levelUpShown);
  EXPECT_EQ(active(hud->rewardpopup), c.levelUpShown);
  EXPECT_EQ(active(hud->LevelFailPopup), c.failShown);
  EXPECT_EQ(Prefs::getInt("scoreAmount"), 1000 + c.scoreGain);
  EXPECT_EQ(Prefs::getInt("Coins"), 50 + c.coinGain);
  // One request per decided level, however many calls were made. StartOK is not pressed here, so
  // its own request does not add to the count.
  EXPECT_EQ(adShowRequests(), 1);
  // Two ignored calls still give one line: "SSS" expects 1, as "SF" does, and a single "S" expects
  // 0.
  EXPECT_EQ(plat::Log::count(kIgnored), std::strlen(c.calls) > 1 ? 1u : 0u);
}

// The call string doubles as the test name, so it has to be unique and made of letters or digits.
INSTANTIATE_TEST_SUITE_P(Calls, OutcomeSettling,
                         ::testing::Values(SettleCase{"S", GameManager::Outcome::Won, true, false, 100, 200},
                                           SettleCase{"SSS", GameManager::Outcome::Won, true, false, 100, 200},
                                           SettleCase{"SF", GameManager::Outcome::Won, true, false, 100, 200},
                                           SettleCase{"F", GameManager::Outcome::Lost, false, true, 0, 0},
                                           SettleCase{"FS", GameManager::Outcome::Lost, false, true, 0, 0},
                                           SettleCase{"FFS", GameManager::Outcome::Lost, false, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.calls); });

// Covers a caller that keeps reporting success for five seconds after the win. A reward paid per
// call would give 5000 points and 10000 coins instead of 100 and 200.
TEST_F(GameManagerTest, MiniGameReportingEveryFrameWinsOnce) {
  Prefs::setInt("Coins", 0);
  play();
  for (int i = 0; i < 50; ++i) {
    gm->onSuccess();
    frames(1);
  }
  EXPECT_EQ(Prefs::getInt("scoreAmount"), 100);
  EXPECT_EQ(Prefs::getInt("Coins"), 200);
  EXPECT_EQ(plat::Log::count(kIgnored), 1u);
}

TEST_F(GameManagerTest, DecidingStopsTheCountdown) {
  play();
  gm->StartOK();
  frames(10);
  // Without a running countdown the checks below would pass without proving anything, so the test
  // stops here if the timer is off.
  ASSERT_TRUE(lm->UseTimer);
  gm->onFail();
  // Read right after the decision, so the second of frames that follows would show up as a
  // difference if the countdown still ran.
  float left = lm->ObjectiveTimer;
  EXPECT_FALSE(lm->UseTimer);
  frames(10);
  EXPECT_EQ(lm->ObjectiveTimer, left);
  gm->OnResume();  // a pause popup left open does not restart a decided level
  EXPECT_FALSE(lm->UseTimer);
}

// The coin reward goes to an entry that already exists. With no "Coins" stored, a win leaves it
// absent, which is why the tests that check coins write a starting value first.
TEST_F(GameManagerTest, MissingCoinsAreNotCreated) {
  play();
  gm->onSuccess();
  frames(20);
  EXPECT_FALSE(Prefs::has("Coins"));
}

// Winning the highest open level opens one more, 2 becoming 3. Money is reset to 1300 at the scene
// start, so 1400 means a reward of 100. Both are read with no frame in between, so they must be
// stored inside onSuccess itself.
TEST_F(GameManagerTest, SuccessUnlocksTheNextLevelOnce) {
  Prefs::setInt("key", 2);
  Prefs::setInt("openlevel", 2);
  play();
  gm->onSuccess();
  EXPECT_EQ(Prefs::getInt("openlevel"), 3);
  EXPECT_EQ(Prefs::getInt("MoneyAmount"), 1400);
}

struct RateUsCase {
  int level;
  bool shown;
};
class RateUsByLevel : public GameManagerTest, public ::testing::WithParamInterface<RateUsCase> {};

// The popup is due when the level number less one divides by three: 1, 4 and 7 show it, 3 and 5 do
// not. The flag is checked straight after the call, without waiting for a delay.
TEST_P(RateUsByLevel, EveryThirdLevelFromTheFirst) {
  Prefs::setInt("key", GetParam().level);
  play();
  gm->onSuccess();
  EXPECT_EQ(active(hud->RateUsPopup), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, RateUsByLevel,
                         ::testing::Values(RateUsCase{1, true}, RateUsCase{3, false}, RateUsCase{4, true},
                                           RateUsCase{5, false}, RateUsCase{7, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Stars by the time left, with the gaps between the bands.
struct StarCase {
  // Without a time trial the time left plays no part: both 0 and 35 give three stars.
  bool timeTrial;
  float timeLeft;
  int stars;
};
// starsFor is static and works from its two arguments, so these cases need neither the engine nor
// the level fixture.
class StarsByTimeLeft : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarsByTimeLeft, Bands) {
  EXPECT_EQ(GameManager::starsFor(GetParam().timeTrial, GetParam().timeLeft), GetParam().stars);
}

// The pair 29.9 and 30 pins the upper edge of the one-star band, which excludes 30. The values 45
// and 70 sample the two-star and three-star bands, and the other time trial values fall outside
// every band and give zero.
INSTANTIATE_TEST_SUITE_P(
    TimeLeft, StarsByTimeLeft,
    ::testing::Values(StarCase{false, 0, 3}, StarCase{false, 35, 3}, StarCase{true, 0, 1}, StarCase{true, 29.9f, 1},
                      StarCase{true, 30, 0}, StarCase{true, 35, 0}, StarCase{true, 40, 0}, StarCase{true, 45, 2},
                      StarCase{true, 50, 0}, StarCase{true, 55, 0}, StarCase{true, 60, 0}, StarCase{true, 70, 3},
                      StarCase{true, 80, 0}, StarCase{true, 90, 0}));

TEST_F(GameManagerTest, StarsShowOneSecondAfterSuccessFromTheStoppedCountdown) {
  play();
  gm->StartOK();
  // Set after StartOK, so that starting the level cannot replace the value under test.
  lm->ObjectiveTimer = 45.05f;
  frames(1);  // the countdown runs on to 44.95
  gm->onSuccess();
  // Nine frames are 0.9 s and the two more below make 1.1 s. Checking a frame to either side of
  // the full second keeps float rounding from deciding the result.
  frames(9);
  EXPECT_FALSE(active(gm->star1));
  frames(2);
  EXPECT_TRUE(active(gm->star1));
  EXPECT_TRUE(active(gm->star2));
  // Two stars and not three: the countdown stopped at 44.95, which lies in the same band as the 45
  // of the table above.
  EXPECT_FALSE(active(gm->star3));
  EXPECT_TRUE(enabled(hud->PopCanvas));
  // The mower is held by a very high drag after a win, unlike the 10 used to brake the cars.
  EXPECT_EQ(gm->rgrassremover_carb.get()->drag(), 2000);
}

struct DebugKeyCase {
  const char* name;
  plat::Key key;
  GameManager::Outcome outcome;
};
class DebugKeys : public GameManagerTest, public ::testing::WithParamInterface<DebugKeyCase> {};

// tapKey runs a frame with the key down and another with it up, so the press has been handled by
// the time the outcome is read. The Digit2 case shows that an unrelated key leaves the level open.
TEST_P(DebugKeys, EndTheLevelAtOnce) {
  play();
  tapKey(GetParam().key);
  EXPECT_EQ(gm->outcome(), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Keys, DebugKeys,
                         ::testing::Values(DebugKeyCase{"OneWins", plat::Key::Digit1, GameManager::Outcome::Won},
                                           DebugKeyCase{"ZeroFails", plat::Key::Digit0, GameManager::Outcome::Lost},
                                           DebugKeyCase{"TwoDoesNothing", plat::Key::Digit2, GameManager::Outcome::Open}),
                         [](const auto& info) { return std::string(info.param.name); });

// Since the first outcome decides, the result also fixes the order in which the two keys count:
// failure comes before success.
TEST_F(GameManagerTest, BothDebugKeysInOneFrameFail) {
  play();
  auto* input = engine.module<plat::InputModule>();
  input->setKey(plat::Key::Digit0, true);
  // Both keys go down before the frame runs, so the manager sees them together. Two tapKey calls
  // would decide the level with the first key alone.
  input->setKey(plat::Key::Digit1, true);
  frames(1);
  input->setKey(plat::Key::Digit0, false);
  input->setKey(plat::Key::Digit1, false);
  frames(1);
  EXPECT_EQ(gm->outcome(), GameManager::Outcome::Lost);
}

TEST_F(GameManagerTest, FailurePopupComesAfterTwoSeconds) {
  play();
  gm->onFail();
  // Hiding the HUD and braking happen within the call, with no frame needed. Two of the three cars
  // are braked to a drag of 10 and the first keeps its 0, whereas a pause brakes all three.
  EXPECT_FALSE(enabled(hud->HUD));
  EXPECT_EQ(drag(gm->carss2), 10);
  EXPECT_EQ(drag(gm->carss3), 10);
  EXPECT_EQ(drag(gm->carss), 0);
  // After 1.9 s the popup must still be hidden, and after 2.1 s it must be there.
  frames(19);
  EXPECT_FALSE(active(hud->LevelFailPopup));
  frames(2);
  EXPECT_TRUE(active(hud->LevelFailPopup));
  EXPECT_TRUE(enabled(hud->PopCanvas));
}

// Reopening has to undo the failure fully: the pending popup, the hidden HUD, the stopped
// countdown and the brakes. The win that follows then has to count like a first one.
TEST_F(GameManagerTest, ReopenAfterFailTakesTheLevelBackToPlay) {
  Prefs::setInt("Coins", 0);
  play();
  gm->StartOK();
  gm->onFail();
  // Half a second into the two-second wait, so the failure sequence is still pending when the
  // level is reopened. The 30 frames after it run well past the moment at which the popup was due.
  frames(5);
  gm->ReopenAfterFail();
  frames(30);
  EXPECT_EQ(gm->outcome(), GameManager::Outcome::Open);
  EXPECT_FALSE(active(hud->LevelFailPopup));  // the stopped failure sequence never shows it
  EXPECT_TRUE(enabled(hud->HUD));
  EXPECT_TRUE(lm->UseTimer);
  EXPECT_EQ(drag(gm->carss2), 0);

  // The level is open again, so this call decides it anew. It pays the 200 coins and must not be
  // logged as ignored.
  gm->onSuccess();
  frames(20);
  EXPECT_EQ(gm->outcome(), GameManager::Outcome::Won);
  EXPECT_TRUE(active(hud->LevelUpPopup));
  EXPECT_EQ(Prefs::getInt("Coins"), 200);
  EXPECT_EQ(adShowRequests(), 2);  // the start button's and the level end's
  EXPECT_EQ(plat::Log::count(kIgnored), 0u);
}

// A won level cannot be reopened, or its reward could be earned again in the same visit. The call
// leaves the outcome alone and logs why.
TEST_F(GameManagerTest, ReopenIsOnlyForAFailedLevel) {
  play();
  gm->onSuccess();
  gm->ReopenAfterFail();
  EXPECT_EQ(gm->outcome(), GameManager::Outcome::Won);
  EXPECT_TRUE(plat::Log::seen("GameManager: ReopenAfterFail ignored, the level has not failed"));
}

struct StartCase {
  bool timeTrial;
  PlayerState state;
};
class StartButton : public GameManagerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartButton, ShowsTheHudAndStartsTimeTrials) {
  const StartCase& c = GetParam();
  // Set before play(), so the level controller already has the chosen mode when it starts.
  lm->isTimeTrial = c.timeTrial;
  play();
  lm->SetPlayerState(c.state);
  // Switches off the whole object, not just the canvas component. In the vehicle StartOK therefore
  // has to activate the object as well as enable the canvas; on foot the object must stay off.
  hud->VehicleCanvas.get()->object().setActive(false);
  gm->StartOK();
  bool onRide = c.state == PlayerState::onRide;
  EXPECT_EQ(adShowRequests(), 1);
  EXPECT_FALSE(hud->StartOKButton.get()->object().activeSelf());
  EXPECT_FALSE(enabled(hud->PopCanvas));
  EXPECT_TRUE(enabled(hud->HUD));
  EXPECT_EQ(enabled(hud->PlayerControls), !onRide);
  EXPECT_EQ(enabled(hud->VehicleCanvas), onRide);
  EXPECT_EQ(hud->VehicleCanvas.get()->object().activeSelf(), onRide);
  EXPECT_EQ(lm->UseTimer, c.timeTrial);
  // The label's parent is what gets shown or hidden, so anything placed beside the label goes with
  // it.
  EXPECT_EQ(hud->TimeText.get()->object().parent()->activeSelf(), c.timeTrial);
}

INSTANTIATE_TEST_SUITE_P(Levels, StartButton,
                         ::testing::Values(StartCase{true, PlayerState::onFoot}, StartCase{false, PlayerState::onFoot},
                                           StartCase{true, PlayerState::onRide}));

// The parameter is the level's time trial flag: true for a timed level, false for an untimed one.
class PauseAndResume : public GameManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PauseAndResume, PauseBrakesAndStopsTheCountdownResumeRestartsOnlyTimeTrials) {
  lm->isTimeTrial = GetParam();
  play();
  gm->StartOK();
  gm->OnPause();
  EXPECT_EQ(drag(gm->carss), 10);
  EXPECT_EQ(drag(gm->carss2), 10);
  EXPECT_EQ(drag(gm->carss3), 10);
  EXPECT_TRUE(enabled(hud->PopCanvas));
  EXPECT_FALSE(enabled(hud->HUD));
  EXPECT_TRUE(active(hud->PausePopup));
  EXPECT_FALSE(lm->UseTimer);
  // The root object of the player controls is switched off as well, apart from the HUD canvas
  // check above.
  EXPECT_FALSE(active(gm->playercontrols));
  EXPECT_EQ(plat::Time::scale(), 1);  // the world runs on behind the popup

  gm->OnResume();
  EXPECT_EQ(drag(gm->carss), 0);
  EXPECT_EQ(drag(gm->carss3), 0);
  EXPECT_FALSE(active(hud->PausePopup));
  EXPECT_FALSE(enabled(hud->PopCanvas));
  EXPECT_TRUE(enabled(hud->HUD));
  EXPECT_TRUE(active(gm->playercontrols));
  EXPECT_TRUE(active(gm->vcont));
  // A timed level counts again after the pause. An untimed one must not gain a countdown through
  // pausing.
  EXPECT_EQ(lm->UseTimer, GetParam());
}

INSTANTIATE_TEST_SUITE_P(TimeTrial, PauseAndResume, ::testing::Bool());

// Three pauses give exactly three requests, so neither starting the level nor resuming adds one.
TEST_F(GameManagerTest, EveryPauseShowsAnAdvertisement) {
  play();
  for (int i = 0; i < 3; ++i) {
    gm->OnPause();
    gm->OnResume();
  }
  EXPECT_EQ(adShowRequests(), 3);
}

// Calls the manager's handlers on an instance with none of its references set. The saved score
// still has to rise by 100, which shows that empty references skip their own step and not the
// whole call.
TEST_F(GameManagerTest, EmptyReferencesAreSkipped) {
  plat::SceneObject& bare = world().createObject("Bare");
  GameManager& lonely = bare.add<GameManager>();
  // Unlinks the level controller from the fixture's manager, which stays in the scene beside the
  // bare one.
  lm->gameManager = nullptr;
  frames(1);
  lonely.StartOK();
  lonely.OnPause();
  lonely.OnResume();
  lonely.popmesseage();
  lonely.onHideObjective();
  lonely.ItemBuyPopup();
  lonely.onFail();
  // Has to stand between the failure and the success; otherwise the win would be ignored and the
  // outcome would stay Lost.
  lonely.ReopenAfterFail();
  lonely.onSuccess();
  // Lets the delayed parts of both outcomes come due while the references are still empty.
  frames(30);
  EXPECT_EQ(lonely.outcome(), GameManager::Outcome::Won);
  EXPECT_EQ(Prefs::getInt("scoreAmount"), 100);
}

TEST_F(GameManagerTest, MessagePopupStaysSixSeconds) {
  // The fixture leaves this reference empty, so the test supplies its own hidden object.
  gm->messeagebtn = &child("Note", hudObject, false);
  play();
  gm->popmesseage();
  EXPECT_TRUE(active(gm->messeagebtn));
  // Still visible at 5.9 s and gone at 6.1 s, a frame to either side of the six seconds.
  frames(59);
  EXPECT_TRUE(active(gm->messeagebtn));
  frames(2);
  EXPECT_FALSE(active(gm->messeagebtn));
}

// Scene changes out of the level, to small stand-in scenes.
class LeavingTheLevel : public GameManagerTest {
 protected:
  // Registers scenes with no objects under the names the manager loads, so a scene change can
  // complete without real level data. The folder carries the test's name to keep tests that run at
  // the same time from sharing files.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          (std::string("gm_scenes_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    for (const char* name : {"Level", "Menu", "levelselecion", "characterselection"}) {
      std::string file = (dir / (std::string(name) + ".json")).string();
      std::ofstream(file) << R"({"objects": []})";
      engine.scenes().registerScene(name, file);
    }
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // A requested load takes effect during the next frame, so one is run before the name is read.
  // After this the tests look only at saved values and the log, not at objects of the scene they
  // left.
  std::string landedOn() {
    frames(1);
    return engine.scenes().activeName();
  }
  std::filesystem::path dir;
};

TEST_F(LeavingTheLevel, ReloadLoadsTheSameLevel) {
  play();
  lm->LevelName = "Level";  // the running scene's name, read at its start
  gm->onReload();
  EXPECT_EQ(landedOn(), "Level");
}

TEST_F(LeavingTheLevel, HomeLoadsTheMenu) {
  play();
  gm->onHomeSuccess();
  EXPECT_EQ(landedOn(), "Menu");
}

// The win raises "openlevel" from 1 to 2, which allows onNextLevel to move "key" to 2. Two scene
// loads are requested in the same frame and the later one, the level list, is the one that
// happens.
TEST_F(LeavingTheLevel, NextLevelLandsOnTheLevelListWithTheNextLevelSelected) {
  Prefs::setInt("key", 1);
  Prefs::setInt("openlevel", 1);
  play();
  gm->onSuccess();
  gm->onNextLevel();
  EXPECT_EQ(landedOn(), "levelselecion");
  EXPECT_EQ(Prefs::getInt("key"), 2);
  EXPECT_TRUE(plat::Log::seen("GameManager: level 2 selected; going to the level list"));
  EXPECT_TRUE(plat::Log::seen("[engine] scene load 'characterselection' replaced by 'levelselecion' in the same frame"));
}

// With no win "openlevel" stays at 1, so level 2 cannot be selected. The level list is loaded all
// the same.
TEST_F(LeavingTheLevel, NextLevelStillLockedKeepsTheSelection) {
  Prefs::setInt("key", 1);
  Prefs::setInt("openlevel", 1);
  play();
  gm->onNextLevel();
  EXPECT_EQ(landedOn(), "levelselecion");
  EXPECT_EQ(Prefs::getInt("key"), 1);
}

}  // namespace
}  // namespace hud_testing

// The level controller: scene start, objective order, the countdown and its
// texts, the start cut-scene and its skip, the typed description.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level_manager_fixture.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"

namespace level_testing {
namespace {

using Records = std::vector<ObjectiveManager::Objectives>;
// The first string is the name TaskCompleted is matched against, the second the line shown in the
// objective list, the number the seconds loaded into ObjectiveTimer. The three times differ, so
// the timer alone tells which record is loaded.
const Records kThreeObjectives = {
    {"GoHome", "Walk home", 30, false}, {"Cook", "Cook dinner", 45, false}, {"Sleep", "Go to bed", 60, false}};

// --- Scene start ------------------------------------------------------------------------

TEST_F(LevelControllerTest, SceneStartNamesTheLevelLoadsTheFirstObjectiveAndFillsTheObjectiveList) {
  setObjectives(kThreeObjectives);
  // Switched off beforehand, so the activeSelf check below proves that the scene start turns the
  // player on.
  player->setActive(false);
  frames(1);

  EXPECT_EQ(LevelManager::instance.get(), lm);
  EXPECT_EQ(LevelManager::Instance.get(), lm);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_EQ(lm->getLevelNumber(), 4);  // the selected level, "key"
  EXPECT_EQ(gm->levelManager.get(), lm);
  EXPECT_EQ(lm->ObjectiveCount, 3);
  // One ahead of the loaded record: record 0 is current and the count already reads 1.
  EXPECT_EQ(lm->CurrentObjectiveCount, 1);
  EXPECT_EQ(lm->ObjectiveName, "GoHome");
  EXPECT_EQ(lm->ObjectiveTimer, 30);
  EXPECT_EQ(objectiveList->options, (std::vector<std::string>{"Walk home", "Cook dinner", "Go to bed"}));
  EXPECT_EQ(objectiveList->value(), 0);
  // The start text is unpadded; the running countdown writes another format, see CountdownTexts.
  EXPECT_EQ(timeText->text, "0 : 30");
  EXPECT_FALSE(lm->UseTimer);  // the start button starts it
}

TEST_F(LevelControllerTest, OnFootStartPlacesThePlayerAndVehicleAndPointsTheMinimapAtTheFollowCamera) {
  plat::Transform& vehicleStart = world().createObject("VehicleStart").transform();
  vehicleStart.setPosition({-3, 0, 1});
  lm->MovePlayerToTransform = true;
  lm->MoveVehicleToTransform = true;
  lm->VehicleInitialPosition = &vehicleStart;
  frames(1);

  EXPECT_EQ(lm->getPlayerState(), PlayerState::onFoot);
  EXPECT_NEAR(plat::distance(player->transform().position(), start->position()), 0, 1e-5f);
  EXPECT_NEAR(player->transform().eulerAngles().y, 90, 1e-3f);
  EXPECT_NEAR(plat::distance(vehicle->transform().position(), vehicleStart.position()), 0, 1e-5f);
  // The minimap takes two different objects: the Camera component sits on the child "View", while
  // the tracked transform is that of its parent, the follow camera object.
  EXPECT_EQ(minimap->referenceCamera.get(), camera);
  EXPECT_EQ(minimap->tracked.get(), &playerCamera->transform());
}

TEST_F(LevelControllerTest, PlayerAnimatorIsTakenFromTheAnimatedObjectWheneverMissing) {
  plat::SceneObject& body = world().createObject("Body", player);
  plat::Animator& animator = body.add<plat::Animator>();
  // Only this field is set and PlayerAnimator is left alone, so the pointer checked below must
  // come from a lookup on the body during the frame.
  lm->playeraforanim = &body;
  frames(1);
  EXPECT_EQ(lm->PlayerAnimator.get(), &animator);
}

// Stands in for the boarding component: seating the player reports the
// boarding objective, as the real one does.
class SeatInVehicleProbe : public plat::Component {
  PLAT_COMPONENT(SeatInVehicleProbe)
 public:
  plat::SceneObject* seatedIn = nullptr;
  // Both calls go back into the level controller while it is still starting the scene. That is
  // what makes the order of its start steps visible to the test.
  void startSitIn(plat::SceneObject* vehicle) {
    seatedIn = vehicle;
    LevelManager::instance.call(&LevelManager::SetPlayerState, PlayerState::onRide);
    LevelManager::instance.call(&LevelManager::TaskCompleted, std::string("SitInCar"));
  }
};
// No test calls startSitIn directly; the level can only reach this file-local type through the
// operation registered here.
PLAT_REGISTER(SeatInVehicleProbe, r) { r.op("startSitIn", &SeatInVehicleProbe::startSitIn); }

// The probe reports "SitInCar" from inside the seating call. The report counts only if that
// objective is already current, so seating the player before the first record is loaded would
// leave ObjectiveCompleted at 0 and "Drive" unreached.
TEST_F(LevelControllerTest, InVehicleStartMovesTheVehicleAndSeatsThePlayerAfterTheFirstObjectiveIsLoaded) {
  setObjectives({{"SitInCar", "Get in the car", 20, false}, {"Drive", "Drive to work", 90, false}});
  SeatInVehicleProbe& seat = player->add<SeatInVehicleProbe>();
  lm->PlayerStartState = PlayerState::onRide;
  lm->MovePlayerToTransform = true;
  frames(1);

  EXPECT_EQ(seat.seatedIn, vehicle);
  EXPECT_NEAR(plat::distance(vehicle->transform().position(), start->position()), 0, 1e-5f);
  // With an in-vehicle start the start pose goes to the vehicle, and the player itself is not
  // placed there even though MovePlayerToTransform is set.
  EXPECT_NE(plat::distance(player->transform().position(), start->position()), 0);
  EXPECT_EQ(lm->getPlayerState(), PlayerState::onRide);  // set by the boarding component
  EXPECT_EQ(lm->ObjectiveCompleted, 1);
  EXPECT_EQ(lm->ObjectiveName, "Drive");
  EXPECT_EQ(minimap->referenceCamera.get(), nullptr);  // the boarding component's business
}

TEST_F(LevelControllerTest, InVehicleStartWithoutABoardingComponentLeavesThePlayerOnFootAndSaysSoOnce) {
  lm->PlayerStartState = PlayerState::onRide;
  // Three frames, so that a message written on each frame would be counted three times instead of
  // once.
  frames(3);
  EXPECT_EQ(lm->getPlayerState(), PlayerState::onFoot);
  EXPECT_EQ(plat::Log::count("LevelManager: no EnterExitPlayer on the player; the level starts without seating it"), 1u);
}

// --- Objectives in order -------------------------------------------------------------------

struct ProgressCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* label;
  // Passed to TaskCompleted one after another, with no frame between them.
  std::vector<std::string> reports;
  std::string current;
  int completed;
  // Expected CurrentObjectiveCount: the index of the record after the current one, which stops at
  // the number of records.
  int nextRecord;
  float timeLeft;
  // Row selected in the objective list, counted from 0.
  int selected;
  GameManager::Outcome outcome;
};

class ObjectiveProgress : public LevelControllerTest, public ::testing::WithParamInterface<ProgressCase> {};

// No frame runs after the reports, so the countdown cannot tick and ObjectiveTimer can be compared
// exactly with the time of the record.
TEST_P(ObjectiveProgress, OnlyTheCurrentObjectiveMovesTheListOn) {
  const ProgressCase& c = GetParam();
  setObjectives(kThreeObjectives);
  frames(1);
  // Turned on by hand because nothing presses the start button here. Without it the UseTimer check
  // could not show that winning stops the countdown.
  lm->UseTimer = true;
  for (const std::string& name : c.reports) lm->TaskCompleted(name);

  EXPECT_EQ(lm->ObjectiveName, c.current);
  EXPECT_EQ(lm->ObjectiveCompleted, c.completed);
  EXPECT_EQ(lm->CurrentObjectiveCount, c.nextRecord);
  EXPECT_EQ(lm->ObjectiveTimer, c.timeLeft);
  EXPECT_EQ(objectiveList->value(), c.selected);
  EXPECT_EQ(gm->outcome(), c.outcome);
  const bool won = c.outcome == GameManager::Outcome::Won;
  EXPECT_EQ(lm->UseTimer, !won);
  // The event camera starts inactive and comes on only with the win.
  EXPECT_EQ(eventCamera->activeSelf(), won);
}

// In "the_first_twice" the second "GoHome" arrives when "Cook" is already current, so it does not
// match and the result equals that of one report. In "all" there is no record after "Sleep": name,
// time and selected row stay on it while the completed count reaches 3.
INSTANTIATE_TEST_SUITE_P(
    Reports, ObjectiveProgress,
    ::testing::Values(
        ProgressCase{"none", {}, "GoHome", 0, 1, 30, 0, GameManager::Outcome::Open},
        ProgressCase{"a_later_objective", {"Cook"}, "GoHome", 0, 1, 30, 0, GameManager::Outcome::Open},
        ProgressCase{"other_letter_case", {"gohome"}, "GoHome", 0, 1, 30, 0, GameManager::Outcome::Open},
        ProgressCase{"the_first", {"GoHome"}, "Cook", 1, 2, 45, 1, GameManager::Outcome::Open},
        ProgressCase{"the_first_twice", {"GoHome", "GoHome"}, "Cook", 1, 2, 45, 1, GameManager::Outcome::Open},
        ProgressCase{"two_in_order", {"GoHome", "Cook"}, "Sleep", 2, 3, 60, 2, GameManager::Outcome::Open},
        ProgressCase{"all", {"GoHome", "Cook", "Sleep"}, "Sleep", 3, 3, 60, 2, GameManager::Outcome::Won},
        ProgressCase{"the_last_again", {"GoHome", "Cook", "Sleep", "Sleep"}, "Sleep", 3, 3, 60, 2,
                     GameManager::Outcome::Won}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(LevelControllerTest, ALateReportOfTheLastObjectiveKeepsTheTimeLeftForTheStars) {
  setObjectives(kThreeObjectives);
  frames(1);
  lm->UseTimer = true;
  lm->TaskCompleted("GoHome");
  lm->TaskCompleted("Cook");
  frames(10);  // 1 s of the 60
  // The winning report stops the countdown, so about 59 s stay on the timer. Neither the repeated
  // report nor the three frames after it may change that value, hence the exact comparison below.
  lm->TaskCompleted("Sleep");
  const float left = lm->ObjectiveTimer;
  lm->TaskCompleted("Sleep");
  frames(3);
  EXPECT_NEAR(left, 59, 1e-3f);
  EXPECT_EQ(lm->ObjectiveTimer, left);
  EXPECT_EQ(lm->ObjectiveCompleted, 3);
  EXPECT_TRUE(plat::Log::seen("LevelManager: every objective is done; report 'Sleep' ignored"));
}

TEST_F(LevelControllerTest, ALevelWithoutObjectivesHasAnEmptyCurrentObjectiveAndCannotBeWonByReports) {
  setObjectives({});
  frames(1);
  EXPECT_EQ(lm->ObjectiveCount, 0);
  EXPECT_EQ(lm->ObjectiveName, "");
  EXPECT_EQ(lm->ObjectiveTimer, 0);
  EXPECT_TRUE(plat::Log::seen("No Objective Found"));
  // The current name is empty too, so comparing names alone would accept this report. It must not
  // turn zero of zero objectives into a win.
  lm->TaskCompleted("");
  EXPECT_EQ(gm->outcome(), GameManager::Outcome::Open);
}

TEST_F(LevelControllerTest, FailedStopsTheCountdownAndPointsAtTheObjectiveThatFailed) {
  setObjectives(kThreeObjectives);
  frames(1);
  lm->UseTimer = true;
  lm->TaskCompleted("GoHome");
  // After "GoHome" the count is 2, because "Cook" (record 1) is loaded. Failing steps it back to
  // 1, the index of the objective that was being played.
  lm->Failed();
  EXPECT_FALSE(lm->UseTimer);
  EXPECT_EQ(lm->CurrentObjectiveCount, 1);
  EXPECT_EQ(gm->outcome(), GameManager::Outcome::Lost);
}

// --- Countdown -------------------------------------------------------------------------------

TEST_F(LevelControllerTest, EachObjectiveRestartsTheCountdownWithItsOwnTime) {
  setObjectives(kThreeObjectives);
  frames(1);
  lm->UseTimer = true;
  frames(100);  // 10 s
  // A hundred float subtractions of 0.1 add up rounding errors, so this needs a tolerance. The 45
  // below is copied from the record and is exact; the 20 s left over are not carried into it.
  EXPECT_NEAR(lm->ObjectiveTimer, 20, 1e-3f);
  lm->TaskCompleted("GoHome");
  EXPECT_EQ(lm->ObjectiveTimer, 45);
}

struct CountdownText {
  float timeLeft;
  const char* shown;
};

class CountdownTexts : public LevelControllerTest, public ::testing::WithParamInterface<CountdownText> {};

TEST_P(CountdownTexts, RunningCountdownShowsMinutesAndPaddedSeconds) {
  frames(1);
  // The frame of 0.05 s takes the added 0.05 away again, so timeLeft is what remains after it. The
  // case values lie well inside a second, so rounding cannot tip the text into the next one.
  lm->ObjectiveTimer = GetParam().timeLeft + 0.05f;
  lm->UseTimer = true;
  frames(1, 0.05f);
  EXPECT_EQ(timeText->text, GetParam().shown);
}

// The running text starts with a space and puts a fixed "0" before the minutes, so 600.5 s gives
// "010". Seconds are padded to two digits: 65.4 s is 1 minute and 5 s, "05". Minutes start again
// at 60, so 3600.5 s reads as zero minutes and zero seconds.
INSTANTIATE_TEST_SUITE_P(Values, CountdownTexts,
                         ::testing::Values(CountdownText{65.4f, " 01 : 05"}, CountdownText{9.5f, " 00 : 09"},
                                           CountdownText{95.5f, " 01 : 35"}, CountdownText{600.5f, " 010 : 00"},
                                           CountdownText{3599.5f, " 059 : 59"}, CountdownText{3600.5f, " 00 : 00"}));

TEST_F(LevelControllerTest, StartTimerTextHasNoPadding) {
  struct Case {
    float time;
    const char* shown;
  };
  // Fractions are cut off: 600.5 s is 10 minutes and 0 s. ResetTimer writes the text within the
  // call, so no frame is needed.
  for (Case c : {Case{95, "1 : 35"}, Case{600.5f, "10 : 0"}, Case{9, "0 : 9"}}) {
    lm->ObjectiveTimer = c.time;
    lm->ResetTimer();
    EXPECT_EQ(timeText->text, c.shown) << c.time;
  }
}

TEST_F(LevelControllerTest, CountdownReachingExactlyZeroFailsTheLevelOnce) {
  setObjectives(kThreeObjectives);
  frames(1);
  // Moves the count to 2, so that the 1 checked below shows a single step back. A second failure
  // would have brought it to 0.
  lm->TaskCompleted("GoHome");
  lm->ObjectiveTimer = 0.5f;
  lm->UseTimer = true;
  // The last frame lands on 0 itself, not below it, so the countdown must treat zero as expired.
  frames(4, 0.125f);  // exact in binary: 0.5 - 4 x 0.125 == 0
  EXPECT_EQ(lm->ObjectiveTimer, 0);
  EXPECT_EQ(gm->outcome(), GameManager::Outcome::Lost);
  EXPECT_FALSE(lm->UseTimer);
  EXPECT_EQ(lm->CurrentObjectiveCount, 1);
  frames(5);
  EXPECT_EQ(lm->ObjectiveTimer, 0);  // stopped
}

TEST_F(LevelControllerTest, ARunningCountdownOnAMissingObjectiveFailsOnTheNextFrame) {
  setObjectives({});
  frames(1);
  // With no record loaded the timer stands at 0, so the first frame that counts down already finds
  // the time used up.
  lm->UseTimer = true;
  frames(1);
  EXPECT_EQ(gm->outcome(), GameManager::Outcome::Lost);
}

// --- Start cut-scene ----------------------------------------------------------------------------

struct CutsceneCase {
  const char* label;
  bool skippable;
  float clickAt;  // seconds after scene start, or < 0 for no click
  bool skipShown;
  // Expected state of the follow camera at the end; the test switches it off before the scene
  // starts.
  bool playerCameraOn;
  float panelOpensAt;  // the description panel
};

class StartCutscene : public LevelControllerTest, public ::testing::WithParamInterface<CutsceneCase> {};

TEST_P(StartCutscene, PlaysThenOpensTheDescriptionUnlessSkippedEarlier) {
  const CutsceneCase& c = GetParam();
  addStartCutscene(2, c.skippable);
  // Starting from off shows which path turns the camera on: playing the shot through does,
  // skipping it does not.
  playerCamera->setActive(false);
  plat::SceneObject& shotCamera = *lm->LevelStartCutsceneCamera.get();
  frames(1);  // scene start
  EXPECT_TRUE(plat::Log::seen("inCutscene"));
  EXPECT_TRUE(shotCamera.activeSelf());
  EXPECT_FALSE(startButton->object().activeSelf());
  EXPECT_EQ(skipButton->object().activeSelf(), c.skipShown);

  float opened = -1;
  for (int frame = 1; frame < 60; ++frame) {
    const float now = frame * 0.1f;
    // Half a frame on either side, so exactly one frame matches: for 0.5 s that is frame 5, with
    // 0.4 and 0.6 outside the window.
    if (c.clickAt >= 0 && std::abs(now - c.clickAt) < 0.05f) {
      // Pressed between frames; the button and the shot camera must go off within the press
      // itself, before another frame runs.
      skipButton->press();
      EXPECT_FALSE(skipButton->object().activeSelf());
      EXPECT_FALSE(shotCamera.activeSelf());
    }
    frames(1);
    // Keeps the first opening only, since the panel closes again later in the loop.
    if (opened < 0 && ld->activeSelf()) opened = now;
  }
  // Skipping leaves out the rest of the shot and the fade wait: 0.5 + 1 + 0.01 is about 1.5 s. The
  // tolerance of one and a half frames covers waits that end on a frame boundary.
  EXPECT_NEAR(opened, c.panelOpensAt, 0.15f);
  EXPECT_FALSE(shotCamera.activeSelf());
  EXPECT_FALSE(skipButton->object().activeSelf());
  EXPECT_EQ(playerCamera->activeSelf(), c.playerCameraOn);
}

// Unskipped: 2 s shot, 0.5 s after the fade, then 1 s and 0.01 s before the panel.
INSTANTIATE_TEST_SUITE_P(Cases, StartCutscene,
                         ::testing::Values(CutsceneCase{"played_through", true, -1, true, true, 3.5f},
                                           CutsceneCase{"not_skippable", false, -1, false, true, 3.5f},
                                           CutsceneCase{"skipped", true, 0.5f, true, false, 1.5f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LevelControllerTest, WithoutAStartCutsceneTheDescriptionPanelOpensThenGivesWayToTheStartButton) {
  lm->LDTime = 2;
  frames(1);
  EXPECT_FALSE(ld->activeSelf());
  // The panel opens after 1 s and 0.01 s, which 1.1 s just covers. With LDTime 2 it closes at
  // about 3.01 s, inside the next 2 s.
  runFor(1.1f);
  EXPECT_TRUE(ld->activeSelf());
  EXPECT_TRUE(description->object().activeSelf());
  EXPECT_TRUE(popCanvas->enabled());
  runFor(2);
  EXPECT_FALSE(ld->activeSelf());
  EXPECT_FALSE(description->object().activeSelf());
  EXPECT_TRUE(startButton->object().activeSelf());
}

// --- Typed description -------------------------------------------------------------------------

struct TypingCase {
  const char* text;
  // Letters, not bytes: an accented letter takes two bytes in UTF-8 but counts once.
  int letters;
};

class TypedDescription : public LevelControllerTest, public ::testing::WithParamInterface<TypingCase> {};

// A description of N letters is whole after 1.5 + 0.05 x N seconds and the
// typing ends 0.05 s later; each wait may end up to a frame late.
TEST_P(TypedDescription, TypesOneLetterPerStepAndEndsAfterItsLength) {
  const TypingCase& c = GetParam();
  addStartCutscene(1000, false);  // keeps the level's own typing away
  frames(1);
  lm->LevelDescription = c.text;
  const float dt = 0.01f;
  // Started by the test itself, so the handle tells when typing ends, one step after the text is
  // whole.
  plat::SequenceHandle typing = lm->startSequence(lm->ShowText());

  std::vector<std::string> shown;
  float whole = -1, ended = -1;
  for (int frame = 1; frame < 1000 && ended < 0; ++frame) {
    frames(1, dt);
    // Records every distinct text once, so the size of the list is the number of steps seen.
    if (shown.empty() || shown.back() != lm->shownDescription()) shown.push_back(lm->shownDescription());
    if (whole < 0 && lm->shownDescription() == c.text) whole = frame * dt;
    if (!typing.running()) ended = frame * dt;
  }
  const float steps = static_cast<float>(c.letters + 1);
  // An empty text counts as whole from the first frame, before the 1.5 s wait, so the bounds do
  // not apply to it.
  if (c.letters > 0) {
    EXPECT_GE(whole, 1.5f + 0.05f * c.letters - 1e-3f);
    // N letter waits and the opening wait may each run a frame late. "Hello" is whole between 1.75
    // and 1.81 s and typing ends between 1.8 and 1.87 s.
    EXPECT_LE(whole, 1.5f + 0.05f * c.letters + steps * dt);
  }
  EXPECT_GE(ended, 1.5f + 0.05f * steps - 1e-3f);
  EXPECT_LE(ended, 1.5f + 0.05f * steps + (steps + 1) * dt);
  EXPECT_EQ(static_cast<int>(shown.size()), c.letters + 1);  // "", then one more letter per step
  EXPECT_EQ(description->text, c.text);
}

// The last text has 10 bytes but 9 letters. Typing it byte by byte would show half a letter and
// give 11 texts instead of 10.
INSTANTIATE_TEST_SUITE_P(Texts, TypedDescription,
                         ::testing::Values(TypingCase{"", 0}, TypingCase{"Hello", 5},
                                           TypingCase{"Go home, Sam.", 13}, TypingCase{"Caf\xc3\xa9 time", 9}));

TEST_F(LevelControllerTest, ShortDescriptionTimeClosesThePanelMidTextAndTypingGoesOnBehindIt) {
  lm->LevelDescription = std::string(60, 'a');  // 1.5 + 0.05 x 61 = 4.55 s to type
  lm->LDTime = 2;
  frames(1);
  runFor(3.2f);  // panel closed at about 3.01 s, 1.5 s into typing
  EXPECT_FALSE(ld->activeSelf());
  EXPECT_TRUE(startButton->object().activeSelf());
  EXPECT_GT(lm->shownDescription().size(), 0u);
  EXPECT_LT(lm->shownDescription().size(), 60u);
  // Sixty steps of a whole 0.1 s frame take about 6 s instead of 3, so the time worked out above
  // would be too short here.
  runFor(7);  // at 0.1 s frames every 0.05 s step takes a whole frame
  EXPECT_EQ(lm->shownDescription(), lm->LevelDescription);
  EXPECT_EQ(description->text, lm->LevelDescription);
}

}  // namespace
}  // namespace level_testing

/*
 * Checks how HUD_PopupManager shows and hides canvases, fades the screen, times messages and fills
 * the objective list, and how ObjectiveManager answers lookups. The HUD tests run on the level
 * fixture, where the vehicle or on-foot mode comes from the level controller, so they set the
 * player state before asking for controls. The ObjectiveManager tests need no scene and build the
 * object directly. Those have to clear the shared log themselves before counting lines in it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level_fixture.h"
#include "platform/fade/screen_fader.h"
#include "platform/input/input.h"
#include "platform/log/log.h"

namespace hud_testing {
namespace {

class HudTest : public LevelTest {};

TEST_F(HudTest, StartHidesTheHudAndRevealsTheSceneThroughTheScenesFader) {
  // Created before the first frame, so it is already in the scene when the HUD starts and looks
  // for one.
  plat::ScreenFader& fader = world().createObject("Fader").add<plat::ScreenFader>();
  frames(1);
  EXPECT_EQ(HUD_PopupManager::Instance.get(), hud);
  EXPECT_FALSE(enabled(hud->HUD));
  EXPECT_FALSE(enabled(hud->PlayerControls));
  EXPECT_FALSE(enabled(hud->VehicleCanvas));
  EXPECT_EQ(hud->fader.get(), &fader);
  frames(10);
  // Eleven frames have run in all. The bound leaves a little room, since the fade need not land
  // exactly on zero.
  EXPECT_LT(fader.alpha(), 0.05f);
}

TEST_F(HudTest, FaderIsMadeFromTheTemplateWhenTheSceneHasNone) {
  plat::SceneObject& templ = world().createObject("FaderTemplate");
  templ.add<plat::ScreenFader>();
  // The template is inactive, so it serves as a pattern to copy and not as the scene's own fader.
  templ.setActive(false);
  hud->faderTemplate = &templ;
  frames(1);
  ASSERT_TRUE(hud->fader);
  // The HUD must hold a separate fader and leave the template itself untouched.
  EXPECT_NE(&hud->fader.get()->object(), &templ);
}

// Several fades are asked for, by the start, by the two calls here and by the level controller,
// yet one error line may result. The last check makes sure that no fader was created to fill the
// gap.
TEST_F(HudTest, WithoutFaderAndTemplateFadesDoNothingAndOneErrorIsLogged) {
  frames(1);
  EXPECT_FALSE(hud->fader);
  hud->fadeIn(1);
  hud->fadeOut(1);
  frames(30);  // the level controller fades too
  size_t errors = 0;
  for (auto& line : plat::Log::lines())
    if (line.find("no screen fader") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1u);
  EXPECT_EQ(world().findFirst<plat::ScreenFader>(), nullptr);
}

// Which controls come with the HUD, and which the level controller is
// asked: the GameManager's, else the running one, else on foot.
struct ShowCase {
  const char* name;
  PlayerState state;
  // False leaves a controller running in the scene but unknown to the GameManager, so the HUD has
  // to find it by itself.
  bool linked;  // GameManager.levelManager set
  bool controllerExists;
  bool playerControls, vehicleCanvas;
};
class ShowHud : public HudTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowHud, ControlsOfTheCurrentMode) {
  const ShowCase& c = GetParam();
  play();
  lm->SetPlayerState(c.state);
  // Links are cut after play(), so the level has started normally and only the later lookup is
  // affected.
  if (!c.linked) gm->levelManager = nullptr;
  if (!c.controllerExists) {
    gm->levelManager = nullptr;
    world().remove(lm->object());
    // Gives the removal a frame to take effect before the HUD looks for a controller.
    frames(1);
  }
  // Hides everything first, so whatever is enabled afterwards was enabled by onShowHUD.
  hud->onHideHUD();
  hud->onShowHUD();
  EXPECT_TRUE(enabled(hud->HUD));
  EXPECT_EQ(enabled(hud->PlayerControls), c.playerControls);
  EXPECT_EQ(enabled(hud->VehicleCanvas), c.vehicleCanvas);
}

// In the last case the player was riding, but that state goes away with the controller, so the
// on-foot controls are expected.
INSTANTIATE_TEST_SUITE_P(
    Modes, ShowHud,
    ::testing::Values(ShowCase{"OnFoot", PlayerState::onFoot, true, true, true, false},
                      ShowCase{"OnRide", PlayerState::onRide, true, true, false, true},
                      ShowCase{"OnRideThroughTheRunningController", PlayerState::onRide, false, true, false, true},
                      ShowCase{"NoControllerIsOnFoot", PlayerState::onRide, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, HidingControlsLocksAndCentresTheStick) {
  play();
  hud->onShowHUD();
  // Here true means that the stick is locked, against what the name suggests. Starting from false
  // proves that onhideControl sets it.
  joystick->domove = false;
  hud->onhideControl();
  EXPECT_FALSE(hud->PauseButton.get()->object().activeSelf());
  EXPECT_FALSE(enabled(hud->PlayerControls));
  EXPECT_FALSE(enabled(hud->VehicleCanvas));
  EXPECT_TRUE(joystick->domove);
  EXPECT_EQ(joystick->value().x, 0);
  EXPECT_TRUE(plat::Input::simulateMouseWithTouches());
}

struct ControlCase {
  PlayerState state;
  // The last two flags also tell the two modes apart: exactly one of the control canvases is
  // expected in each case.
  bool pauseButton, stickLocked, playerControls, vehicleCanvas;
};
class GiveControlsBack : public HudTest, public ::testing::WithParamInterface<ControlCase> {};

// In the vehicle only its canvas comes back: no pause button, stick locked.
TEST_P(GiveControlsBack, ByMode) {
  const ControlCase& c = GetParam();
  play();
  lm->SetPlayerState(c.state);
  hud->onhideControl();
  // On foot the object itself has to be activated again, not just its canvas enabled. In the
  // vehicle it has to stay off.
  hud->PlayerControls.get()->object().setActive(false);
  hud->onshowcontrol();
  EXPECT_EQ(hud->PauseButton.get()->object().activeSelf(), c.pauseButton);
  EXPECT_EQ(joystick->domove, c.stickLocked);
  EXPECT_EQ(enabled(hud->PlayerControls), c.playerControls);
  EXPECT_EQ(hud->PlayerControls.get()->object().activeSelf(), c.playerControls);
  EXPECT_EQ(enabled(hud->VehicleCanvas), c.vehicleCanvas);
}

INSTANTIATE_TEST_SUITE_P(Modes, GiveControlsBack,
                         ::testing::Values(ControlCase{PlayerState::onFoot, true, false, true, false},
                                           ControlCase{PlayerState::onRide, false, true, false, true}));

// Messages shown at given times; a hide scheduled by an older message is
// not cancelled by a newer one.
struct Shown {
  float at;
  const char* text;
  // Zero stands for the call without a duration, which changes the text but neither shows the
  // label nor schedules a hide.
  float seconds;
};
// What the label must look like at a moment. The text is compared even when hidden, because hiding
// does not clear it.
struct Seen {
  float at;
  bool visible;
  const char* text;
};
struct MessageCase {
  const char* name;
  std::vector<Shown> shown;
  std::vector<Seen> seen;
};
class Messages : public HudTest, public ::testing::WithParamInterface<MessageCase> {};

// Replays a timeline of messages against the label, stopping at the given times to compare. Both
// lists have to be in order of time, since the frames can only move forward.
TEST_P(Messages, HidesPileUp) {
  frames(1);
  plat::SceneObject& label = hud->SpecialMessage.get()->object();
  // Steps of 0.1 s; each event at its tenth.
  int tenth = 0;
  // Runs the frames missing up to time t. Adding 0.5 before the cut rounds to the nearest tenth:
  // 1.9 may be held as slightly less, and plain truncation could then give 18 frames instead of
  // 19.
  auto runTo = [&](float t) {
    int target = static_cast<int>(t * 10 + 0.5f);
    frames(target - tenth);
    tenth = target;
  };
  std::vector<Shown> shown = GetParam().shown;
  std::vector<Seen> seen = GetParam().seen;
  size_t s = 0;
  for (const Seen& check : seen) {
    // Messages due at or before the check go first, each at its own time, so the check sees their
    // effect.
    while (s < shown.size() && shown[s].at <= check.at) {
      runTo(shown[s].at);
      if (shown[s].seconds > 0) hud->ShowMessage(shown[s].text, shown[s].seconds);
      else hud->ShowMessage(shown[s].text);
      ++s;
    }
    runTo(check.at);
    EXPECT_EQ(label.activeSelf(), check.visible) << "at " << check.at;
    EXPECT_EQ(hud->SpecialMessage.get()->text, check.text) << "at " << check.at;
  }
}

// In the second case B is shown at 1 s for 2 s and would last until 3 s, but A's hide, due at 2 s,
// takes it away. In the third, B would last until 5.5 s and ends at 1 s for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Timing, Messages,
    ::testing::Values(
        MessageCase{"OneMessage", {{0, "A", 2}}, {{1.9f, true, "A"}, {2.1f, false, "A"}}},
        MessageCase{"OlderHideEndsNewerMessage", {{0, "A", 2}, {1, "B", 2}}, {{1.5f, true, "B"}, {2.1f, false, "B"}}},
        MessageCase{"LongerNewerMessageEndsEarly", {{0, "A", 1}, {0.5f, "B", 5}}, {{0.9f, true, "B"}, {1.1f, false, "B"}}},
        MessageCase{"TextOnlyDoesNotShow", {{0, "A", 0}}, {{0.5f, false, "A"}}},
        MessageCase{"TextOnlyChangesAShownMessage", {{0, "A", 2}, {1, "B", 0}}, {{1.5f, true, "B"}, {2.1f, false, "B"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second list is shorter than the first, so entries left over from the first would show in the
// comparison.
TEST_F(HudTest, ObjectiveListReplacesItsEntriesAndSelects) {
  play();
  hud->setObjectiveList({"one", "two", "three"}, 2);
  hud->setObjectiveList({"a", "b"}, 1);
  EXPECT_EQ(hud->ObjectiveList.get()->options, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(hud->ObjectiveList.get()->value(), 1);
}

// Lookups: a valid index with a name (description, time above 0), else
// "No Objective Found" and the empty value.
struct LookupCase {
  int index;
  const char* name;
  const char* description;
  float time;
  // Each failing lookup logs its own line. A record with time 0 fails one of the three and gives
  // 1; an index outside the list fails all three.
  size_t notFound;  // log lines over the three lookups
};
class ObjectiveLookups : public ::testing::TestWithParam<LookupCase> {};

TEST_P(ObjectiveLookups, ByIndex) {
  plat::Log::clear();
  ObjectiveManager om;
  // The second record lacks a time and the third a name, so each fails exactly one lookup while
  // its other fields still come back.
  om.objectives = {{"Walk", "Walk home", 60, false}, {"Wait", "Wait a bit", 0, false}, {"", "Unnamed", 5, false}};
  const LookupCase& c = GetParam();
  EXPECT_EQ(om.getObjectiveName(c.index), c.name);
  EXPECT_EQ(om.getObjectiveDescription(c.index), c.description);
  EXPECT_EQ(om.getObjectiveTime(c.index), c.time);
  EXPECT_EQ(plat::Log::count("No Objective Found"), c.notFound);
}

// Three records make 2 the last valid index. The values 3 and -1 lie just outside the list on
// either side.
INSTANTIATE_TEST_SUITE_P(Records, ObjectiveLookups,
                         ::testing::Values(LookupCase{0, "Walk", "Walk home", 60, 0},
                                           LookupCase{1, "Wait", "Wait a bit", 0, 1},
                                           LookupCase{2, "", "Unnamed", 5, 1},
                                           LookupCase{3, "", "", 0, 3},
                                           LookupCase{-1, "", "", 0, 3}));

// Index 1 is just past the single record and must not append one; -1 must not reach in front of
// the list. The record count and the fields read afterwards show that the two refused calls
// changed nothing.
TEST(ObjectiveManagerTest, SetObjectiveOverwritesAValidRecordOnly) {
  plat::Log::clear();
  ObjectiveManager om;
  om.objectives = {{"Walk", "Walk home", 60, false}};
  om.setObjective(0, "Run", "Run home", 30);
  om.setObjective(1, "Fly", "Fly home", 10);
  om.setObjective(-1, "Fly", "Fly home", 10);
  ASSERT_EQ(om.getObjectivesCount(), 1);
  EXPECT_EQ(om.getObjectiveName(0), "Run");
  EXPECT_EQ(om.getObjectiveDescription(0), "Run home");
  EXPECT_EQ(om.getObjectiveTime(0), 30);
  EXPECT_TRUE(plat::Log::seen("setObjective: no objective 1 among 1; nothing changed"));
  EXPECT_TRUE(plat::Log::seen("setObjective: no objective -1 among 1; nothing changed"));
}

}  // namespace
}  // namespace hud_testing

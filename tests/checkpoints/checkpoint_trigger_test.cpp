/*
 * Checks who can set off a checkpoint, by which event, and how the on-screen action button stands
 * between the trigger and the action. The table sends one kind of event from the player, the
 * vehicle or a stranger and reads two results: whether the chain advanced and which message the
 * HUD shows. The button tests turn AutoAction off, so entering only binds and shows the button,
 * and a click starts the action. They follow that binding through leaving, re-entering, clicking
 * and removal of the checkpoint, mainly by counting the button's listeners.
 */
#include <gtest/gtest.h>

#include "checkpoint_fixture.h"

namespace checkpoint_testing {
namespace {

enum class Event { Enter, Stay, Leave };
enum class Who { Player, Vehicle, Stranger };

// Who passes through which kind of volume, and what follows.
struct TriggerCase {
  const char* name;
  Trigger trigger;
  TriggerType type;
  Who who;
  Event event;
  bool fires;
  const char* message;  // shown on the HUD, "" for none
};

class TriggerCases : public CheckpointTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerCases, FireOrWarn) {
  const TriggerCase& c = GetParam();
  play();
  // A SetActive checkpoint without objects finishes in the frame of its trigger, so one frame
  // after the event is enough to tell firing from not firing.
  CheckPointSystem& cp = addCheckpoint(CheckPoint::SetActive);
  cp.trigger = c.trigger;
  cp.triggerType = c.type;
  addCheckpoint(CheckPoint::Simple, "next");
  frames(1);
  // Cleared after the chain's first frame, so any text found later comes from the event under
  // test.
  hud->SpecialMessage.get()->setText("");
  plat::Collider& other = c.who == Who::Player ? *player : c.who == Who::Vehicle ? *vehicle : *stranger;
  switch (c.event) {
    case Event::Enter: cp.onTriggerEnter(other); break;
    // Repeated because staying is reported again and again while a body is inside; one call would
    // not show that repetition changes nothing.
    case Event::Stay: for (int i = 0; i < 5; ++i) cp.onTriggerStay(other); break;
    case Event::Leave: cp.onTriggerLeave(other); break;
  }
  frames(1);
  EXPECT_EQ(advanced(), c.fires);
  EXPECT_EQ(hud->SpecialMessage.get()->text, c.message);
}

constexpr const char* kOutOfVehicle = "you need to be out of your vehicle";
constexpr const char* kInVehicle = "you need to be in the vehicle";

// A wrong-mode message belongs to the event the checkpoint listens for: an Exit checkpoint is
// silent when the wrong body enters and warns when it leaves. A Stay checkpoint warns too, yet the
// right body does not fire it.
INSTANTIATE_TEST_SUITE_P(
    Checkpoints, TriggerCases,
    ::testing::Values(
        TriggerCase{"PlayerEntersFootCheckpoint", Trigger::Player, TriggerType::Enter, Who::Player, Event::Enter, true, ""},
        TriggerCase{"VehicleEntersVehicleCheckpoint", Trigger::Vehicle, TriggerType::Enter, Who::Vehicle, Event::Enter, true, ""},
        TriggerCase{"VehicleAtFootCheckpoint", Trigger::Player, TriggerType::Enter, Who::Vehicle, Event::Enter, false, kOutOfVehicle},
        TriggerCase{"PlayerAtVehicleCheckpoint", Trigger::Vehicle, TriggerType::Enter, Who::Player, Event::Enter, false, kInVehicle},
        TriggerCase{"StrangerIsIgnoredSilently", Trigger::Player, TriggerType::Enter, Who::Stranger, Event::Enter, false, ""},
        TriggerCase{"EnterCheckpointIgnoresLeaving", Trigger::Player, TriggerType::Enter, Who::Player, Event::Leave, false, ""},
        TriggerCase{"ExitCheckpointFiresOnLeaving", Trigger::Player, TriggerType::Exit, Who::Player, Event::Leave, true, ""},
        TriggerCase{"ExitCheckpointEnteredShowsNothing", Trigger::Vehicle, TriggerType::Exit, Who::Player, Event::Enter, false, ""},
        TriggerCase{"ExitCheckpointWrongModeLeaving", Trigger::Vehicle, TriggerType::Exit, Who::Player, Event::Leave, false, kInVehicle},
        TriggerCase{"StayCheckpointNeverFires", Trigger::Player, TriggerType::Stay, Who::Player, Event::Stay, false, ""},
        TriggerCase{"StayCheckpointStillWarnsWrongMode", Trigger::Player, TriggerType::Stay, Who::Vehicle, Event::Stay, false, kOutOfVehicle},
        TriggerCase{"StayCheckpointIgnoresEntering", Trigger::Player, TriggerType::Stay, Who::Player, Event::Enter, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The action button -------------------------------------------------------------

class ActionButton : public CheckpointTest {
 protected:
  void SetUp() override {
    play();
    cp = &addCheckpoint(CheckPoint::SetActive);
    cp->AutoAction = false;
    addCheckpoint(CheckPoint::Simple, "next");
    frames(1);
  }
  plat::Button& button() const { return *hud->ActionButton.get(); }
  CheckPointSystem* cp = nullptr;
};

TEST_F(ActionButton, EnteringShowsItAndHidesTheControls) {
  cp->onTriggerEnter(*player);
  frames(1);
  EXPECT_TRUE(actionButtonShown());
  EXPECT_FALSE(controlsShown());
  EXPECT_FALSE(playerControl->activeSelf());
  EXPECT_FALSE(playerCam->activeSelf());
  EXPECT_FALSE(advanced());
}

TEST_F(ActionButton, LeavingWithdrawsItAndGivesEverythingBack) {
  cp->onTriggerEnter(*player);
  cp->onTriggerLeave(*player);
  frames(1);
  EXPECT_FALSE(actionButtonShown());
  EXPECT_TRUE(controlsShown());
  EXPECT_TRUE(playerControl->activeSelf());
  EXPECT_TRUE(playerCam->activeSelf());
  EXPECT_TRUE(plat::Log::seen("controls"));
  EXPECT_EQ(button().onClick.listenerCount(), 0u);
  // The listener count is already zero; raising the event also proves that no other path still
  // starts the action.
  button().onClick.raise();  // a stale click after leaving starts nothing
  frames(1);
  EXPECT_FALSE(advanced());
}

// Covers double binding from both sides. Three enter and leave pairs followed by two entries must
// leave one listener, where binding on each entry without unbinding would leave five. Two clicks
// with no frame between them must then log one action, so the first click has to end the wait
// immediately.
TEST_F(ActionButton, ReenteredAndClickedActsOnce) {
  cp->checkPointType = CheckPoint::ObjectiveTask;
  cp->objectiveTaskType = ObjectiveTaskType::CallAFunction;  // logs each action
  for (int i = 0; i < 3; ++i) {
    cp->onTriggerEnter(*player);
    cp->onTriggerLeave(*player);
  }
  cp->onTriggerEnter(*player);
  cp->onTriggerEnter(*player);
  EXPECT_EQ(button().onClick.listenerCount(), 1u);
  button().onClick.raise();
  button().onClick.raise();
  EXPECT_EQ(plat::Log::count("its function"), 1u);
  EXPECT_FALSE(actionButtonShown());
  EXPECT_TRUE(playerControl->activeSelf());
  EXPECT_TRUE(playerCam->activeSelf());
  EXPECT_FALSE(cp->waitingForButton());
  frames(1);
  EXPECT_TRUE(advanced());
}

// The button belongs to the HUD and outlives the checkpoint, so a listener left behind would call
// into a destroyed component.
TEST_F(ActionButton, RemovedCheckpointLeavesNoBinding) {
  cp->onTriggerEnter(*player);
  world().remove(cp->object());
  frames(1);
  EXPECT_EQ(button().onClick.listenerCount(), 0u);
}

TEST_F(ActionButton, TriggerWhileActingStartsNothing) {
  cp->checkPointType = CheckPoint::waiting;
  cp->waittimeval = 1;
  cp->onTriggerEnter(*player);
  button().onClick.raise();
  cp->onTriggerEnter(*player);  // the player walks in again while it waits
  EXPECT_FALSE(actionButtonShown());
  EXPECT_FALSE(cp->waitingForButton());
  // Twelve frames are 1.2 s, past the 1 s wait, so the second entry has neither cancelled nor
  // blocked the running action.
  frames(12);
  EXPECT_TRUE(advanced());
}

}  // namespace
}  // namespace checkpoint_testing

/*
 * Tests checkpoints in a playing level: what they do when the player enters, when the chain moves
 * on, and which settings draw a warning as content is checked. The playing tests build their
 * objects in code, fire a checkpoint by calling its methods directly, and step frames in between,
 * because sequences and advancing take time to show. Checks made straight after a call, with no
 * frame between, pin down what has to happen at once. The warning tests trigger nothing: they hand
 * a built tree or a JSON file to the content checks and look at what is reported.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "checkpoint_fixture.h"
#include "platform/anim/animator.h"
#include "platform/scene/file/content_checks.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace checkpoint_testing {
namespace {

// Starts play before each test body. ContentWarnings shares the base fixture but does not make
// this call itself.
class Chain : public CheckpointTest {
 protected:
  void SetUp() override { play(); }
};

TEST_F(Chain, LastCheckpointStaysAndCanFireAgain) {
  CheckPointSystem& last = addCheckpoint(CheckPoint::ObjectiveTask);
  last.objectiveTaskType = ObjectiveTaskType::CallAFunction;
  frames(1);
  last.onTriggerEnter(*player);
  frames(1);
  last.onTriggerEnter(*player);
  frames(1);
  // Two entries with a frame between them give two log lines: with no checkpoint after it, the
  // first firing does not use it up.
  EXPECT_EQ(plat::Log::count("its function"), 2u);
  ASSERT_EQ(chain->childCount(), 1);
  EXPECT_FALSE(last.object().removalPending());
}

TEST_F(Chain, AdvancedWithoutAnyoneInTheVolumeSkipsTheTurnAndTheMove) {
  CheckPointSystem& bought = addCheckpoint(CheckPoint::Simple);
  bought.RotationToCheckpoint = bought.PostionToCheckpoint = true;
  addCheckpoint(CheckPoint::Simple, "next");
  frames(1);
  // Neither half of this test calls onTriggerEnter, so there is nobody to turn or move although
  // both flags are on.
  bought.ItemBoughtBtnClicked();
  frames(1);
  EXPECT_TRUE(advanced());

  // Once the first checkpoint is gone, the one added as "next" is at index 0.
  CheckPointSystem& skipped = checkpoint(0);
  skipped.RotationToCheckpoint = skipped.PostionToCheckpoint = true;
  // Renamed because the checkpoint added below takes the name "next" as well.
  chain->child(0)->setName("first");
  addCheckpoint(CheckPoint::Simple, "next");
  skipped.PerformAction();
  frames(1);
  EXPECT_TRUE(advanced());
  // Covers both halves: neither the purchase nor the direct call may have logged a turn.
  EXPECT_FALSE(plat::Log::seenPrefix("rotated"));
}

TEST_F(Chain, SetActiveSwitchesItsObjectsInOrder) {
  plat::SceneObject& door = child("Door", nullptr);
  plat::SceneObject& key = child("Key", nullptr, false);
  CheckPointSystem& cp = addCheckpoint(CheckPoint::SetActive);
  // The door is listed twice, off and then on. It ends active only if the entries are applied in
  // list order; the reverse order would leave it off.
  cp.Objects = {{&door, false}, {&key, true}, {&door, true}};
  addCheckpoint(CheckPoint::Simple, "next");
  frames(1);
  cp.onTriggerEnter(*player);
  EXPECT_TRUE(door.activeSelf());
  EXPECT_TRUE(key.activeSelf());
}

// --- Sequences --------------------------------------------------------------------------

TEST_F(Chain, DialogueShowsEachLineWithItsSpeakerAndStartsTheCountdown) {
  plat::SceneObject& mum = child("Mum", nullptr, false);
  plat::SceneObject& panel = child("Panel", nullptr, false);
  plat::SceneObject& taskbar = child("Taskbar", nullptr);
  plat::Text& label = child("Label", nullptr).add<plat::Text>();
  CheckPointSystem& cp = addCheckpoint(CheckPoint::Dialogue);
  cp.dilogues = {{"Dinner is ready", 0.5f, &mum}, {"The kitchen smells of soup", 0.5f, {}}};
  cp.diolugeopos = &label;
  cp.dialougeposimage = &panel;
  cp.Tasskbarr = &taskbar;
  cp.usetimer = false;
  addCheckpoint(CheckPoint::Simple, "next");
  frames(1);
  // The countdown is off going in, so finding it on at the end shows that the dialogue started it.
  lm->UseTimer = false;
  cp.onTriggerEnter(*player);
  EXPECT_EQ(label.text, "Dinner is ready");
  EXPECT_TRUE(mum.activeSelf());
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(taskbar.activeSelf());
  EXPECT_FALSE(controlsShown());
  // Six frames outlast one half-second line but not two, so the second line is showing here and
  // the dialogue is over after six more.
  frames(6);
  EXPECT_EQ(label.text, "The kitchen smells of soup");  // narration: no speaker
  EXPECT_FALSE(mum.activeSelf());
  frames(6);
  EXPECT_EQ(label.text, "");
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(taskbar.activeSelf());
  EXPECT_TRUE(lm->UseTimer);
  EXPECT_TRUE(advanced());
}

TEST_F(Chain, SkippingACutsceneEndsItAtOnce) {
  plat::SceneObject& scene = child("Cutscene", nullptr, false);
  plat::SceneObject& map = child("Map", nullptr);
  plat::SceneObject& camera = child("PlayerCamera", nullptr);
  lm->PlayerCamera = &camera;
  CheckPointSystem& cp = addCheckpoint(CheckPoint::Cutscene);
  cp.ingamecutscene = &scene;
  cp.map = &map;
  // Far longer than the two frames that pass before the skip, so the wait cannot have ended the
  // cutscene by itself.
  cp.waittime = 5;
  addCheckpoint(CheckPoint::Simple, "next");
  frames(1);
  cp.onTriggerEnter(*player);
  EXPECT_TRUE(scene.activeSelf());
  EXPECT_FALSE(map.activeSelf());
  EXPECT_FALSE(camera.activeSelf());
  frames(2);
  cp.sceneskip();
  // No frame has run since the skip: the objects must be restored inside the call. Only the move
  // to the next checkpoint gets a frame.
  EXPECT_FALSE(scene.activeSelf());
  EXPECT_TRUE(map.activeSelf());
  EXPECT_TRUE(camera.activeSelf());
  frames(1);
  EXPECT_TRUE(advanced());
}

TEST_F(Chain, FadeLocksTheJoystickWhileTheScreenIsDark) {
  addCheckpoint(CheckPoint::fader).onTriggerEnter(*player);
  addCheckpoint(CheckPoint::Simple, "next");
  EXPECT_TRUE(joystick->domove);
  frames(9);
  // Still free after nine frames and locked after twelve, which places the lock between the two
  // without fixing the exact frame.
  EXPECT_TRUE(joystick->domove);
  frames(3);
  EXPECT_FALSE(joystick->domove);
  EXPECT_TRUE(advanced());
}

TEST_F(Chain, DialogueSkipEnablesTheNextCanvasAfterASecond) {
  plat::Canvas& next = child("NextCanvas", nullptr).add<plat::Canvas>();
  next.setEnabled(false);
  CheckPointSystem& cp = addCheckpoint(CheckPoint::Dialogue);
  cp.nxtcp = &next;
  addCheckpoint(CheckPoint::Simple, "next");
  frames(1);
  // Started by name, with no trigger entered. The canvas must still be off after eight frames and
  // on after twelve, on either side of the one-second wait.
  cp.startSequence("dialogueskip");
  frames(8);
  EXPECT_FALSE(next.enabled());
  frames(4);
  EXPECT_TRUE(next.enabled());
  EXPECT_TRUE(advanced());
}

// --- Load-time warnings -------------------------------------------------------------------

struct WarningCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  Trigger trigger;
  TriggerType type;
  CheckPoint kind;
  ObjectiveTaskType task;
  const char* field;  // "" when nothing is risky
};

class ContentWarnings : public CheckpointTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(ContentWarnings, RiskyCombinationsAreNamed) {
  const WarningCase& c = GetParam();
  CheckPointSystem& cp = addCheckpoint(c.kind, "Porch");
  cp.trigger = c.trigger;
  cp.triggerType = c.type;
  cp.objectiveTaskType = c.task;
  std::vector<plat::LoadIssue> warnings;
  plat::runContentChecks(*chain, "scenes/level1.json", warnings);
  if (std::string(c.field).empty()) {
    EXPECT_TRUE(warnings.empty());
    return;
  }
  // Exactly one: a risky setting must not be reported twice or set off a second warning.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].file, "scenes/level1.json");
  EXPECT_EQ(warnings[0].objectPath, "Checkpoints/Porch");
  EXPECT_EQ(warnings[0].field, std::string("CheckPointSystem.") + c.field);
}

// Each risky row has a harmless neighbour. A vehicle draws a warning for picking or placing and
// for an animation, but not for calling a function, and a player may pick or place. The last row
// keeps the risky task type but changes the kind to waiting, where the task type does not count.
INSTANTIATE_TEST_SUITE_P(
    Checkpoints, ContentWarnings,
    ::testing::Values(
        WarningCase{"StayNeverFires", Trigger::Player, TriggerType::Stay, CheckPoint::Simple, ObjectiveTaskType::None, "triggerType"},
        WarningCase{"VehiclePickOrPlace", Trigger::Vehicle, TriggerType::Enter, CheckPoint::ObjectiveTask, ObjectiveTaskType::PickORPlace, "objectiveTaskType"},
        WarningCase{"VehicleAnimation", Trigger::Vehicle, TriggerType::Exit, CheckPoint::ObjectiveTask, ObjectiveTaskType::OnlyAnimation, "objectiveTaskType"},
        WarningCase{"VehicleCallsAFunction", Trigger::Vehicle, TriggerType::Enter, CheckPoint::ObjectiveTask, ObjectiveTaskType::CallAFunction, ""},
        WarningCase{"PlayerPickOrPlace", Trigger::Player, TriggerType::Enter, CheckPoint::ObjectiveTask, ObjectiveTaskType::PickORPlace, ""},
        WarningCase{"VehicleTaskTypeOnAnotherKind", Trigger::Vehicle, TriggerType::Enter, CheckPoint::waiting, ObjectiveTaskType::PickORPlace, ""}),
    [](const auto& info) { return std::string(info.param.name); });


TEST_F(Chain, CheckingAFileWarnsWithoutFailingIt) {
  const std::string file = ::testing::TempDir() + "stay_checkpoint.json";
  {
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    // Only triggerType is written, so the warning has to arise with every other field at its
    // default.
    std::fputs(R"({"objects": [{"id": 1, "name": "Checkpoints", "children": [
      {"id": 2, "name": "Porch", "components": [{"type": "CheckPointSystem", "triggerType": "Stay"}]}]}]})",
               out);
    // Closed before the check reads the file, or the text could still be sitting in the stream's
    // buffer.
    std::fclose(out);
  }
  std::vector<plat::LoadIssue> issues, warnings;
  // A warning goes to its own list: the file still passes and the list of issues stays empty.
  EXPECT_TRUE(plat::validateFile(file, issues, warnings));
  EXPECT_TRUE(issues.empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].objectPath, "Checkpoints/Porch");
  EXPECT_NE(warnings[0].text().find("never fires"), std::string::npos) << warnings[0].text();
  std::remove(file.c_str());
}


// Matches the text anywhere in a line, where seenPrefix looks at the beginning.
bool logged(const std::string& part) {
  for (const auto& line : plat::Log::lines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(Chain, AnimationTakesTheLevelsCurrentAnimatorAndTouchesNoParameterWithoutAName) {
  CheckPointSystem& cp = addCheckpoint(CheckPoint::animation);
  cp.animationname = "Wave";
  cp.layerno = 2;
  addCheckpoint(CheckPoint::Simple, "next");
  frames(1);  // started while the level has no animator yet
  // Assigned after the checkpoint has started, so the test passes only if the animator is looked
  // up when the checkpoint fires.
  lm->PlayerAnimator = &child("PlayerBody", nullptr).add<plat::Animator>();
  cp.onTriggerEnter(*player);
  frames(2);
  // The bare animator has no states, so this complaint is the proof that the call reached it with
  // the right name and layer.
  EXPECT_TRUE(logged("Animator on 'PlayerBody': no state 'Wave' on layer 2"));
  // No parameter name was set, so none may be mentioned in the log.
  EXPECT_FALSE(logged("parameter"));
  EXPECT_TRUE(advanced());
}

}  // namespace
}  // namespace checkpoint_testing

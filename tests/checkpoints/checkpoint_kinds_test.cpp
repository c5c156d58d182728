/*
 * Checks what a checkpoint does once something sets it off, and when the chain hands over to the
 * next one. The table-driven part builds a chain of two for each row, triggers the first and
 * counts frames until the child named "next" stands in front, then reads whether the player
 * controls are shown. The objective tests start from a chain whose first checkpoint is an
 * objective, choose a variant, trigger it and read the level manager's count, the log and the
 * scene. The trigger handlers are called directly, after a frame has run with the chain in place.
 */
#include <gtest/gtest.h>

#include <functional>

#include "checkpoint_fixture.h"

namespace checkpoint_testing {
namespace {

// Each kind of checkpoint, fired by the player, and how long its action
// holds the chain before the next checkpoint takes over.
struct KindCase {
  const char* name;
  CheckPoint kind;
  std::function<void(CheckPointSystem&)> setUp;
  float seconds;  // 0: the chain moves on in the frame of the trigger
  bool showsControls;  // the kind ends by showing the player controls
};

class KindCases : public CheckpointTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindCases, ActsThenHandsOverToTheNext) {
  const KindCase& c = GetParam();
  play();
  CheckPointSystem& cp = addCheckpoint(c.kind);
  // Settings go in before the first frame, so the checkpoint never runs a frame half configured.
  c.setUp(cp);
  addCheckpoint(CheckPoint::Simple, "next");
  frames(1);
  EXPECT_EQ(CheckPointSystem::instance.get(), &cp);
  EXPECT_TRUE(cp.object().hasTag("CP"));
  cp.onTriggerEnter(*player);
  // A frame counts as a tenth of a second, and adding 0.5 rounds instead of truncating: 1.5 s
  // gives 15 frames, 0.2 s gives 2 and 0 s gives 0.
  const int frameCount = static_cast<int>(c.seconds * 10 + 0.5f);
  if (frameCount > 1) {
    // Stops one frame short of the nominal end, so the 1.5 s row must still be acting after 14
    // frames.
    frames(frameCount - 1);
    EXPECT_FALSE(advanced()) << "still acting before " << c.seconds << " s";
  }
  // A timed kind gets two frames of slack, 17 in all for 1.5 s; an immediate kind gets the single
  // frame it is allowed.
  frames(frameCount > 1 ? 3 : 1);
  ASSERT_TRUE(advanced());
  EXPECT_TRUE(chain->child(0)->activeSelf());
  EXPECT_EQ(controlsShown(), c.showsControls);
  frames(1);
  EXPECT_EQ(CheckPointSystem::instance.get(), &checkpoint(0));
}

// Fills the slot of rows that need no settings: the test calls setUp unconditionally, and an empty
// std::function would throw.
void nothing(CheckPointSystem&) {}

// The seconds are the sum of a row's waits: two lines of 0.5 s make 1, and 1 s before plus 1 s
// after the animation make 2. Row names become test name suffixes, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Checkpoints, KindCases,
    ::testing::Values(
        KindCase{"Simple", CheckPoint::Simple, nothing, 0, false},
        KindCase{"SimpleMovingThePlayer", CheckPoint::Simple,
                 [](CheckPointSystem& cp) { cp.PostionToCheckpoint = cp.RotationToCheckpoint = true; }, 0.2f, false},
        KindCase{"ObjectiveNone", CheckPoint::ObjectiveTask, [](CheckPointSystem& cp) { cp.ObjectiveName = "GoHome"; }, 0, true},
        KindCase{"Cutscene", CheckPoint::Cutscene, [](CheckPointSystem& cp) { cp.waittime = 1; }, 1, true},
        KindCase{"DialogueOfTwoLines", CheckPoint::Dialogue,
                 [](CheckPointSystem& cp) { cp.dilogues = {{"Hi", 0.5f, {}}, {"Bye", 0.5f, {}}}; cp.usetimer = true; }, 1, true},
        KindCase{"DialogueWithoutLines", CheckPoint::Dialogue, [](CheckPointSystem& cp) { cp.usetimer = true; }, 0, true},
        KindCase{"SetActiveWithoutObjects", CheckPoint::SetActive, nothing, 0, true},
        KindCase{"Animation", CheckPoint::animation,
                 [](CheckPointSystem& cp) { cp.timebeforeanim = 1; cp.timeafteranim = 1; }, 2, true},
        KindCase{"Fade", CheckPoint::fader, nothing, 1, false},
        KindCase{"Waiting", CheckPoint::waiting, [](CheckPointSystem& cp) { cp.waittimeval = 1.5f; }, 1.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Objective tasks ------------------------------------------------------------------

class ObjectiveTask : public CheckpointTest {
 protected:
  void SetUp() override {
    play();
    cp = &addCheckpoint(CheckPoint::ObjectiveTask);
    cp->ObjectiveName = "GoHome";
    addCheckpoint(CheckPoint::Simple, "next");
    frames(1);
  }
  CheckPointSystem* cp = nullptr;
};

TEST_F(ObjectiveTask, NoneReportsAndAdvancesAndRemovesTheFirstChildOnlyWhenThere) {
  cp->onTriggerEnter(*player);  // no child to remove
  frames(1);
  EXPECT_EQ(lm->ObjectiveCompleted, 1);
  EXPECT_TRUE(advanced());
}

// Unlike the ObjectiveNone row above, this variant advances without reporting a completed
// objective and without showing the controls.
TEST_F(ObjectiveTask, CallAFunctionAdvancesAtOnceAndLeavesTheControlsHidden) {
  cp->objectiveTaskType = ObjectiveTaskType::CallAFunction;
  cp->onTriggerEnter(*vehicle);  // any trigger: the volume already let it in
  cp->trigger = Trigger::Vehicle;
  cp->onTriggerEnter(*vehicle);
  frames(1);
  EXPECT_TRUE(advanced());
  EXPECT_EQ(lm->ObjectiveCompleted, 0);
  EXPECT_FALSE(controlsShown());
  EXPECT_TRUE(plat::Log::seen("it's my function"));
}

TEST_F(ObjectiveTask, PickOrPlaceSwitchesTheObjectsAndShowsTheParticleBeforeReporting) {
  // Held as a Ref because it tests false once its object is removed; a raw pointer would dangle.
  plat::Ref<plat::SceneObject> marker = &child("Marker", &cp->object());
  plat::SceneObject& before = child("Box", nullptr);
  plat::SceneObject& after = child("PlacedBox", nullptr, false);
  after.transform().setPosition({3, 0, 4});
  plat::SceneObject& particle = child("Sparkle", nullptr, false);
  particle.add<plat::ParticleEffect>().duration = 0.5f;
  cp->objectiveTaskType = ObjectiveTaskType::PickORPlace;
  cp->BeforeActionObject = &before;
  cp->AfterActionObject = &after;
  cp->ActionParticle = &particle;
  cp->ActionDelay = 0.3f;
  cp->PostionToCheckpoint = true;
  cp->ObjectiveCompletionDelay = 1.5f;
  cp->object().transform().setPosition({1, 0, 1});
  cp->onTriggerEnter(*player);
  frames(1);
  EXPECT_FALSE(marker) << "the checkpoint's first child is removed";
  EXPECT_EQ(player->object().transform().position().x, 1.0f);
  // Nine frames, or 0.9 s, after the trigger the 0.3 s action delay is over, but the 1.5 s
  // completion delay is not.
  frames(8);
  EXPECT_TRUE(after.activeSelf());
  EXPECT_FALSE(before.activeSelf());
  std::vector<plat::SceneObject*> sparkles;
  // The name search leaves out the original, so what remains is the spawned copy. Its raw pointer
  // is read before another frame runs.
  for (auto& root : world().roots())
    if (root->name().find("Sparkle") != std::string::npos && root.get() != &particle) sparkles.push_back(root.get());
  ASSERT_EQ(sparkles.size(), 1u);
  EXPECT_EQ(sparkles[0]->transform().position().x, 3.0f);
  EXPECT_EQ(lm->ObjectiveCompleted, 0);
  frames(8);
  EXPECT_EQ(lm->ObjectiveCompleted, 1);
  EXPECT_TRUE(advanced());
}

TEST_F(ObjectiveTask, ParticleWithoutEffectIsRemovedAtOnceAndPlacedAtTheCheckpoint) {
  plat::SceneObject& particle = child("Smoke", nullptr, false);
  cp->objectiveTaskType = ObjectiveTaskType::PickORPlace;
  cp->ActionParticle = &particle;
  cp->ObjectiveCompletionDelay = 1;
  cp->object().transform().setPosition({7, 0, 2});
  cp->onTriggerEnter(*player);
  frames(1);
  EXPECT_TRUE(plat::Log::seenPrefix("CheckPointSystem on '"));
  size_t smokes = 0;
  for (auto& root : world().roots())
    if (root->name().find("Smoke") != std::string::npos) ++smokes;
  EXPECT_EQ(smokes, 1u);  // only the original
}

// Thirty frames are 3 s, ample time for a chain that was going to move on.
TEST_F(ObjectiveTask, FiredByTheVehicleStopsTheChainThere) {
  for (ObjectiveTaskType variant : {ObjectiveTaskType::PickORPlace, ObjectiveTaskType::OnlyAnimation}) {
    cp->objectiveTaskType = variant;
    cp->trigger = Trigger::Vehicle;
    cp->onTriggerEnter(*vehicle);
    frames(30);
    EXPECT_FALSE(advanced());
    EXPECT_EQ(lm->ObjectiveCompleted, 0);
  }
}

}  // namespace
}  // namespace checkpoint_testing

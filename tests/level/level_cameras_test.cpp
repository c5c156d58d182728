// The start cut-scene camera's moves and the orbiting success camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/event_camera.h"
#include "level/level_start_cutscene.h"
#include "platform/engine_fixture.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"

namespace {

// Provides a camera object at its default position and a target 10 units along x, so the distances
// in the tests can be worked out by hand.
class Cameras : public plat::testing::EngineTest {
 protected:
  Cameras() {
    shotObject = &world().createObject("ShotCamera");
    targetObject = &world().createObject("Target");
    targetObject->transform().setPosition({10, 0, 0});
  }
  // Adds the move to the camera and returns it before any frame has run, so a test can still
  // change speed, distance or target ahead of the first move.
  LevelStartCutscene& shot(CutSceneType type) {
    LevelStartCutscene& s = shotObject->add<LevelStartCutscene>();
    s.cutSceneType = type;
    s.Target = &targetObject->transform();
    return s;
  }
  plat::Vec3 shotPosition() const { return shotObject->transform().position(); }

  plat::SceneObject* shotObject;
  plat::SceneObject* targetObject;
};

TEST_F(Cameras, LerpForwardClosesAFractionOfTheDistanceUntilTheStopDistance) {
  LevelStartCutscene& s = shot(CutSceneType::lerpFwd);
  s.Speed = 2;
  s.StopDistance = 9.7f;
  frames(1);  // t = 2 x 0.1 x 0.1 = 0.02 of 10
  EXPECT_NEAR(shotPosition().x, 0.2f, 1e-4f);
  frames(1);
  // The same fraction is taken of what remains: 0.02 of 9.8 is 0.196, which brings the camera to
  // 0.396.
  EXPECT_NEAR(shotPosition().x, 0.2f + 0.02f * 9.8f, 1e-4f);
  // At 0.396 the distance is 9.604, below the stop distance of 9.7, so twenty more frames must not
  // move it.
  frames(20);  // now within 9.7 of the target
  EXPECT_NEAR(shotPosition().x, 0.2f + 0.02f * 9.8f, 1e-4f);
}

// The goal is a child of the camera and moves along with it, so it stays 5 units ahead. Each frame
// covers 0.01 of that distance, 0.05, and ten frames make 0.5.
TEST_F(Cameras, LerpBackwardFollowsItsOwnFirstChildAndNeverArrives) {
  shot(CutSceneType::lerpBwd);
  plat::SceneObject& ahead = world().createObject("Ahead", shotObject);
  ahead.transform().setLocalPosition({0, 0, -5});
  frames(1);
  EXPECT_NEAR(shotPosition().z, -0.05f, 1e-4f);
  frames(9);
  EXPECT_NEAR(shotPosition().z, -0.5f, 1e-3f);  // the same step every frame
}

TEST_F(Cameras, SlerpTurnsAroundTheOriginKeepingTheDistanceFromIt) {
  LevelStartCutscene& s = shot(CutSceneType::slerp);
  s.Speed = 10;
  // As far from the origin as the target is. Turning from one to the other therefore keeps the
  // length at 10, where a straight line would cut the corner and come closer.
  shotObject->transform().setPosition({0, 0, 10});
  frames(5);
  EXPECT_NEAR(shotPosition().length(), 10, 1e-3f);
  // Both parts positive means that the camera is between its start on z and the target on x,
  // having neither stood still nor arrived.
  EXPECT_GT(shotPosition().x, 0);
  EXPECT_GT(shotPosition().z, 0);
}

TEST_F(Cameras, RotateAroundOrbitsTheTargetAboutTheUpAxis) {
  LevelStartCutscene& s = shot(CutSceneType::rotateAround);
  s.Speed = 9;  // 9 x 10 x 0.1 = 9 degrees per frame
  frames(10);   // a quarter turn around (10, 0, 0)
  EXPECT_NEAR(plat::distance(shotPosition(), {10, 0, 0}), 10, 1e-3f);
  // The sign is left open, so the test fixes the quarter turn but not the direction of the orbit.
  EXPECT_NEAR(std::abs(shotPosition().z), 10, 1e-3f);
  EXPECT_NEAR(shotPosition().x, 10, 1e-3f);
}

// The helper has already set a Target on the x axis. The player has to replace it, and since it
// stands at z 20, movement along z shows that the new goal is really followed.
TEST_F(Cameras, UsePlayerTargetAimsAtThePlayer) {
  plat::SceneObject& player = world().createObject("Player");
  player.setTag("Player");
  player.transform().setPosition({0, 0, 20});
  LevelStartCutscene& s = shot(CutSceneType::lerpFwd);
  s.UsePlayerTarget = true;
  frames(1);
  EXPECT_EQ(s.Target.get(), &player.transform());
  EXPECT_GT(shotPosition().z, 0);
}

// Without its target (or, backward, its first child) a move does nothing and says so once.
class MissingGoal : public Cameras, public ::testing::WithParamInterface<CutSceneType> {};

TEST_P(MissingGoal, TheCameraStaysAndTheGapIsLoggedOnce) {
  LevelStartCutscene& s = shot(GetParam());
  s.Target = nullptr;
  // A position away from the origin, so that a move towards zero caused by a missing goal would be
  // noticed.
  shotObject->transform().setPosition({1, 2, 3});
  frames(5);
  EXPECT_NEAR(plat::distance(shotPosition(), {1, 2, 3}), 0, 1e-6f);
  // The backward move follows a child and not Target, so its log line names a different gap.
  const std::string gap = GetParam() == CutSceneType::lerpBwd ? "first child" : "Target";
  EXPECT_EQ(plat::Log::count("LevelStartCutscene on ShotCamera: no " + gap + " to move by"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Moves, MissingGoal,
                         ::testing::Values(CutSceneType::lerpFwd, CutSceneType::lerpBwd, CutSceneType::slerp,
                                           CutSceneType::rotateAround));

// --- Success camera ---------------------------------------------------------------------

TEST_F(Cameras, EventCameraStartsAtItsStartPointAndOrbitsByDegreesPerFrame) {
  plat::Transform& startPoint = world().createObject("StartPoint").transform();
  // Five units from the target, which sets the radius of the orbit checked below.
  startPoint.setPosition({10, 0, -5});
  plat::SceneObject& cameraObject = world().createObject("EventCamera");
  EventCamera& orbit = cameraObject.add<EventCamera>();
  orbit.StartPoint = &startPoint;
  orbit.Target = &targetObject->transform();
  orbit.Offset = {0, 0, 0};
  orbit.RotateSpeed = 9;

  frames(5, 0.1f);
  // Both runs turn 5 x 9 = 45 degrees although the second covers a fifth of the time. Scaling the
  // step by frame time would miss the 90 degrees.
  frames(5, 0.02f);  // the frame time does not matter: ten frames, 90 degrees
  plat::Vec3 at = cameraObject.transform().position();
  EXPECT_NEAR(plat::distance(at, {10, 0, 0}), 5, 1e-3f);
  // The camera began level with the target in x, so after a quarter turn the whole radius lies
  // along x, on either side.
  EXPECT_NEAR(std::abs(at.x - 10), 5, 1e-3f);
  // Dividing by the radius gives a unit vector, so a dot product of 1 with the forward direction
  // means that the camera faces the target.
  plat::Vec3 toTarget = (plat::Vec3{10, 0, 0} - at) / 5;
  EXPECT_NEAR(plat::dot(cameraObject.transform().forward(), toTarget), 1, 1e-4f);
}

// The rotate speed is set, so it is the empty target that keeps the camera still. Four frames must
// leave one log line, not four.
TEST_F(Cameras, EventCameraWithoutTargetStaysAndSaysSoOnce) {
  plat::SceneObject& cameraObject = world().createObject("EventCamera");
  cameraObject.transform().setPosition({1, 0, 0});
  cameraObject.add<EventCamera>().RotateSpeed = 5;
  frames(4);
  EXPECT_NEAR(cameraObject.transform().position().x, 1, 1e-6f);
  EXPECT_EQ(plat::Log::count("EventCamera on EventCamera: no Target to orbit"), 1u);
}

}  // namespace

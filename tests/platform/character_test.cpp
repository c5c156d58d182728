// The walking player and the follow camera: keys and the stick walk the
// character body relative to the camera, sprint, gravity onto a floor, the
// animator's speed, and stopping when switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/anim/animator.h"
#include "platform/character/follow_camera.h"
#include "platform/character/player_controller.h"
#include "platform/engine_fixture.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"

namespace {

using plat::Key;
using plat::SceneObject;
using plat::Vec3;

// A 40 m floor with its top at y = 0, a camera looking along +z, and a
// capsule hero standing on the floor with a controller walking 2 m/s.
class WalkingTest : public plat::testing::EngineTest {
 protected:
  // The references are bound here because C++ cannot rebind them later, and `engine` already
  // exists, being a member of the base class. The members initialise in declaration order, so the
  // input module is in place before the scene objects.
  WalkingTest()
      : input(plat::InputModule::ensure(engine)),
        floor(world().createObject("Floor")),
        camera(world().createObject("Camera")),
        hero(world().createObject("Hero")) {
    // The box is 1 m high, so half of that below zero puts its top at y = 0.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.add<plat::BoxCollider>().setSize({40, 1, 40});
    hero.transform().setPosition({0, 1, 0});
    hero.add<plat::CapsuleCollider>();
    body = &hero.add<plat::CharacterBody>();
    walker = &hero.add<plat::PlayerController>();
    // Walking directions are taken from this object, so turning `camera` in a test changes where a
    // key leads.
    walker->view = &camera;
    frames(3);  // settles onto the floor
  }
  // remove_all reports no error for a missing folder, so tests that wrote nothing need no check.
  ~WalkingTest() override { std::filesystem::remove_all(dir_); }

  // Holds the key for `seconds` of 0.1 s frames, then lets go.
  void hold(Key key, float seconds) {
    input.setKey(key, true);
    // Rounded, since a quotient a hair below a whole number would lose a frame if it were
    // truncated; 2 s gives 20 frames.
    frames(static_cast<int>(std::lround(seconds / 0.1f)));
    input.setKey(key, false);
  }
  Vec3 at() const { return hero.transform().position(); }
  float walked(Vec3 from) const {
    Vec3 d = at() - from;
    // Height is dropped so that falling or settling never counts as walking.
    d.y = 0;
    return d.length();
  }
  // Writes a controller with one float parameter, "pace", that starts at 0. The temporary stream
  // closes at the end of its statement, so the file is complete before its path is returned.
  std::string speedController() {
    std::filesystem::create_directories(dir_);
    std::string path = (dir_ / "walker.controller.json").string();
    std::ofstream(path) << R"({ "parameters": [ { "name": "pace", "kind": "float", "default": 0 } ],
                 "layers": [ { "name": "Base", "states": [ { "name": "Idle" } ] } ] })";
    return path;
  }

  plat::InputModule& input;
  SceneObject& floor;
  SceneObject& camera;
  SceneObject& hero;
  plat::CharacterBody* body = nullptr;
  plat::PlayerController* walker = nullptr;
  // The process id keeps test runs that go on at the same time out of each other's folder.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("lifesim_walk_" + std::to_string(getpid()));
};

TEST_F(WalkingTest, GravityBringsTheCharacterDownOntoTheFloorAndKeepsItThere) {
  hero.transform().setPosition({0, 4, 0});
  // One frame of 0.1 s is too short to fall the 3 m, so the body must report that it is in the
  // air.
  frames(1);
  EXPECT_FALSE(body->grounded());
  frames(20);
  EXPECT_TRUE(body->grounded());
  EXPECT_NEAR(at().y, 1, 0.05f);
  // Another second at rest would show slow sinking or a bounce that a single check misses.
  frames(10);
  EXPECT_NEAR(at().y, 1, 0.05f);
}

TEST_F(WalkingTest, KeysWalkRelativeToTheCameraAndTurnTheCharacterThatWay) {
  struct Case {
    const char* what;
    Key key;
    float cameraPitch;
    float cameraYaw;
    Vec3 expectedDirection;
  };
  // A yaw of 90 turns the camera's forward from +z to +x, so W leads to +x and S to -x. A pitch of
  // 40 points forward into the floor, yet the walk must stay level and keep its direction.
  const Case cases[] = {
      {"W with the camera along +z", Key::W, 0, 0, {0, 0, 1}},
      {"up arrow with the camera along +z", Key::Up, 0, 0, {0, 0, 1}},
      {"D with the camera along +z", Key::D, 0, 0, {1, 0, 0}},
      {"W with the camera turned right", Key::W, 0, 90, {1, 0, 0}},
      {"S with the camera turned right", Key::S, 0, 90, {-1, 0, 0}},
      {"up arrow with the camera pitched down", Key::Up, 40, 0, {0, 0, 1}},
      {"left arrow with the camera pitched down", Key::Left, 40, 0, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera.transform().setEulerAngles({c.cameraPitch, c.cameraYaw, 0});
    // Back to the middle for each case: a walk covers about 4 m, and the floor ends 20 m from its
    // centre.
    hero.transform().setPosition({0, 1, 0});
    frames(3);
    Vec3 from = at();
    hold(c.key, 2);
    frames(5);  // the axis falls back to 0
    Vec3 d = at() - from;
    d.y = 0;
    // Checked with ASSERT before normalising, because a hero that never moved has no direction to
    // compare.
    ASSERT_GT(d.length(), 1.0f);
    Vec3 dir = d.normalized();
    EXPECT_NEAR(dir.x, c.expectedDirection.x, 0.05f);
    EXPECT_NEAR(dir.z, c.expectedDirection.z, 0.05f);
    Vec3 facing = hero.transform().forward();
    EXPECT_NEAR(facing.x, c.expectedDirection.x, 0.05f);
    EXPECT_NEAR(facing.z, c.expectedDirection.z, 0.05f);
    EXPECT_NEAR(at().y, 1, 0.05f) << "stays on the floor";
  }
}

TEST_F(WalkingTest, TheStickWalksAndSprintMultipliesTheSpeed) {
  // Full stick ahead for 2 s at 2 m/s, first walking, then with each sprint input.
  auto walkFor2s = [&](auto pressSprint) {
    hero.transform().setPosition({0, 1, 0});
    frames(3);
    Vec3 from = at();
    input.setVirtualAxis("Vertical", 1);
    pressSprint(true);
    // One frame for the value to arrive and 20 that walk: 2 s at 2 m/s is 4 m, or 8 m at double
    // speed. A frame covers 0.2 m walking and 0.4 m sprinting, so the tolerances below forgive one
    // frame of input lag but not two.
    frames(21);  // the stick's value is seen from the next frame on
    input.setVirtualAxis("Vertical", 0);
    pressSprint(false);
    frames(2);
    return walked(from);
  };
  const float plain = walkFor2s([](bool) {});
  const float virtualSprint = walkFor2s([&](bool on) { input.setVirtualButton("Sprint", on); });
  const float shiftSprint = walkFor2s([&](bool on) { input.setKey(Key::LeftShift, on); });
  EXPECT_NEAR(plain, 4, 0.3f);
  EXPECT_NEAR(virtualSprint, 8, 0.5f);
  EXPECT_NEAR(shiftSprint, 8, 0.5f);
}

TEST_F(WalkingTest, TheAnimatorGetsTheWalkingSpeedInTheNamedParameter) {
  plat::Animator& anim = hero.add<plat::Animator>();
  anim.setController(plat::Asset<plat::AnimatorController>(speedController()));
  // Must match the name in the controller file. The default there is 0, so a reading of 2 can come
  // only from the walker.
  walker->speedParameter = "pace";
  input.setVirtualAxis("Vertical", 1);
  frames(5);
  EXPECT_NEAR(anim.getFloat("pace"), 2, 0.1f);
  input.setVirtualAxis("Vertical", 0);
  frames(2);
  EXPECT_NEAR(anim.getFloat("pace"), 0, 0.01f);
}

TEST_F(WalkingTest, NothingWalksWhileTheControllerIsOffItsObjectInactiveOrTheControlsHidden) {
  plat::Canvas& controls = world().createObject("PlayerControls").add<plat::Canvas>();
  walker->controls = &controls;
  struct Case {
    const char* what;
    // Each lambda has its own type; std::function lets them share one table.
    std::function<void(bool)> switchOff;
  };
  const Case cases[] = {
      {"controller disabled", [&](bool off) { walker->setEnabled(!off); }},
      {"object deactivated", [&](bool off) { hero.setActive(!off); }},
      {"controls canvas disabled", [&](bool off) { controls.setEnabled(!off); }},
      {"controls object deactivated", [&](bool off) { controls.object().setActive(!off); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vec3 from = at();
    input.setVirtualAxis("Vertical", 1);
    // Walks first, since a hero that never moved would pass the standing-still check for the wrong
    // reason.
    frames(3);
    c.switchOff(true);
    Vec3 stopped = at();
    // The stick stays at full for this second, enough for about 2 m if the switch were ignored.
    frames(10);
    EXPECT_LT(walked(stopped), 0.01f);
    EXPECT_GT(walked(from), 0.1f) << "it walked before";
    // The stick is still held, so walking must resume without new input.
    c.switchOff(false);
    frames(3);
    EXPECT_GT(walked(stopped), 0.1f) << "it walks again";
    // Released and given two frames, so the next case starts from a standing hero.
    input.setVirtualAxis("Vertical", 0);
    frames(2);
  }
}

TEST_F(WalkingTest, TheFollowCameraStaysBehindAndAboveTheCharacterAndLooksAtIt) {
  auto& follow = camera.add<plat::FollowCamera>();
  follow.target = &hero;
  follow.distance = 4;
  follow.height = 2;
  follow.lookOffset = {0, 1, 0};
  // Without smoothing the camera arrives within one frame, so its place can be checked exactly:
  // hero at (0, 1, 0) facing +z, camera at (0, 3, -4).
  follow.smoothing = 0;
  frames(1);
  EXPECT_NEAR(plat::distance(camera.transform().position(), at() + Vec3{0, 2, -4}), 0, 0.01f);
  Vec3 look = (at() + Vec3{0, 1, 0} - camera.transform().position()).normalized();
  // The dot product of two unit vectors is 1 when they point the same way.
  EXPECT_NEAR(plat::dot(camera.transform().forward(), look), 1, 1e-3f);

  // With smoothing it closes the gap over time instead of jumping.
  follow.smoothing = 3;
  hero.transform().setPosition({0, 1, 10});
  frames(1);
  // A copy taken now stays the goal for the next 30 frames, because the hero stands still
  // meanwhile.
  const Vec3 wanted = follow.wantedPosition();
  EXPECT_GT(plat::distance(camera.transform().position(), wanted), 1.0f);
  frames(30);
  EXPECT_NEAR(plat::distance(camera.transform().position(), wanted), 0, 0.05f);

  // Switched off, it stays where it is.
  follow.setEnabled(false);
  // The target moves away, so a camera that still followed would leave `wanted`.
  hero.transform().setPosition({5, 1, 0});
  frames(5);
  EXPECT_NEAR(plat::distance(camera.transform().position(), wanted), 0, 0.05f);
}

}  // namespace

// Keys, named buttons and axes as the game sees them, frame by frame.
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/input/input_module.h"

namespace plat {
namespace {

// "held/down/up" of one frame, e.g. "HD-" for a press, "--U" for a release.
std::string edges(bool held, bool down, bool up) {
  return std::string(held ? "H" : "-") + (down ? "D" : "-") + (up ? "U" : "-");
}

class InputTest : public testing::EngineTest {
 protected:
  InputModule& input = InputModule::ensure(engine);

  std::string keyEdges(Key k) { return edges(Input::keyHeld(k), Input::keyDown(k), Input::keyUp(k)); }
  std::string buttonEdges(const char* name) {
    return edges(Input::buttonHeld(name), Input::buttonDown(name), Input::buttonUp(name));
  }
  // The key's edges in each of the next `n` frames.
  std::vector<std::string> keyFrames(Key k, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      frames(1);
      out.push_back(keyEdges(k));
    }
    return out;
  }
};

TEST_F(InputTest, KeyEdgesHoldForExactlyTheFrameOfTheChange) {
  input.setKey(Key::A, true);
  EXPECT_EQ(keyEdges(Key::A), "---") << "not seen before the next frame";
  EXPECT_EQ(keyFrames(Key::A, 2), (std::vector<std::string>{"HD-", "H--"}));
  input.setKey(Key::A, false);
  EXPECT_EQ(keyFrames(Key::A, 2), (std::vector<std::string>{"--U", "---"}));
  EXPECT_EQ(keyEdges(Key::B), "---");
}

TEST_F(InputTest, ChangesBetweenTwoFramesAreEachSeenInAFrameOfTheirOwn) {
  // Pressed and released before the game looked: still a press, then a release.
  input.setKey(Key::Space, true);
  input.setKey(Key::Space, false);
  EXPECT_EQ(keyFrames(Key::Space, 3), (std::vector<std::string>{"HD-", "--U", "---"}));

  // A repeated report is no new press.
  input.setKey(Key::Return, true);
  input.setKey(Key::Return, true);
  EXPECT_EQ(keyFrames(Key::Return, 2), (std::vector<std::string>{"HD-", "H--"}));
  input.setKey(Key::Return, false);
  input.setKey(Key::Return, true);
  input.setKey(Key::Return, false);
  EXPECT_EQ(keyFrames(Key::Return, 4), (std::vector<std::string>{"--U", "HD-", "--U", "---"}));
}

TEST_F(InputTest, KeysFeedTheAxesSmoothedAndRaw) {
  input.setKey(Key::D, true);
  frames(1);  // 0.1 s
  EXPECT_FLOAT_EQ(Input::axisRaw("Horizontal"), 1);
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 0.1f * InputModule::kAxisSpeed);
  frames(3);
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 1);

  // Reversing snaps through zero instead of sliding back.
  input.setKey(Key::D, false);
  input.setKey(Key::Left, true);
  frames(1);
  EXPECT_FLOAT_EQ(Input::axisRaw("Horizontal"), -1);
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), -0.1f * InputModule::kAxisSpeed);

  // Both ways at once cancel; letting go slides back to rest.
  input.setKey(Key::A, true);
  input.setKey(Key::Right, true);
  frames(1);
  EXPECT_FLOAT_EQ(Input::axisRaw("Horizontal"), 0);
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 0);

  // A tap between two frames moves the axis for one frame.
  input.setKey(Key::Down, true);
  input.setKey(Key::Down, false);
  frames(1);
  EXPECT_FLOAT_EQ(Input::axisRaw("Vertical"), -1);
  frames(1);
  EXPECT_FLOAT_EQ(Input::axisRaw("Vertical"), 0);
  input.setKey(Key::W, true);
  frames(1);
  EXPECT_FLOAT_EQ(Input::axisRaw("Vertical"), 1);
}

TEST_F(InputTest, VirtualAxesCountAsTheyAreAndTheLargerValueWins) {
  Input::setVirtualAxis("Horizontal", 0.5f);
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 0) << "seen from the next frame";
  frames(1);
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(Input::axisRaw("Horizontal"), 0.5f);

  input.setKey(Key::D, true);
  frames(1);
  EXPECT_FLOAT_EQ(Input::axisRaw("Horizontal"), 1);
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 0.5f) << "the keys' smoothed 0.3 is the smaller";

  Input::setVirtualAxis("Throttle", 3);
  Input::setVirtualAxis("Brake", -0.25f);
  frames(1);
  EXPECT_FLOAT_EQ(Input::axis("Throttle"), 1) << "clamped";
  EXPECT_FLOAT_EQ(Input::axis("Brake"), -0.25f);
  EXPECT_FLOAT_EQ(Input::axis("Nothing"), 0);
}

TEST_F(InputTest, ButtonsComeFromTheirKeysAndFromVirtualPresses) {
  input.setKey(Key::Space, true);
  frames(1);
  EXPECT_EQ(buttonEdges("Jump"), "HD-");

  // Held by the virtual button as well: letting go of one keeps it held.
  Input::setVirtualButton("Jump", true);
  frames(1);
  EXPECT_EQ(buttonEdges("Jump"), "H--");
  input.setKey(Key::Space, false);
  frames(1);
  EXPECT_EQ(buttonEdges("Jump"), "H--");
  Input::setVirtualButton("Jump", false);
  frames(1);
  EXPECT_EQ(buttonEdges("Jump"), "--U");

  Input::setVirtualButton("Fire", true);
  Input::setVirtualButton("Fire", false);
  std::vector<std::string> fire;
  for (int i = 0; i < 3; ++i) {
    frames(1);
    fire.push_back(buttonEdges("Fire"));
  }
  EXPECT_EQ(fire, (std::vector<std::string>{"HD-", "--U", "---"}));

  input.setKey(Key::Escape, true);
  input.setKey(Key::Return, true);
  frames(1);
  EXPECT_EQ(buttonEdges("Cancel"), "HD-");
  EXPECT_EQ(buttonEdges("Submit"), "HD-");
  EXPECT_EQ(buttonEdges("Unbound"), "---");
}

TEST(InputWithoutEngine, ReadsNothingAndSetsNothing) {
  EXPECT_FALSE(Input::keyHeld(Key::A));
  EXPECT_EQ(Input::axis("Horizontal"), 0);
  Input::setVirtualButton("Jump", true);  // no engine: ignored
  Engine engine;
  engine.runFrame(0.1f);
  EXPECT_FALSE(Input::buttonHeld("Jump")) << "a value set before the engine existed is not kept";
  // Every engine has its input module from the start.
  ASSERT_NE(InputModule::of(engine), nullptr);
  EXPECT_EQ(&InputModule::ensure(engine), InputModule::of(engine));
}

TEST(InputKeyNames, ReadBackAsTheirKeysIgnoringCase) {
  ASSERT_EQ(keyNames().size(), kKeyCount);
  for (size_t i = 0; i < kKeyCount; ++i) {
    Key k = static_cast<Key>(i);
    EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
  }
  EXPECT_EQ(keyFromName("LeftShift"), Key::LeftShift);
  EXPECT_EQ(keyFromName("Q"), Key::Q);
  EXPECT_EQ(keyFromName("7"), Key::Digit7);
  EXPECT_EQ(keyName(Key::Return), "return");
  for (const char* unknown : {"", "f1", "shift", "aa", "10"}) EXPECT_EQ(keyFromName(unknown), std::nullopt) << unknown;
}

}  // namespace
}  // namespace plat

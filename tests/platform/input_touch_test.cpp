// Fingers, the pointer list, the mouse (and the mouse driven by touches),
// the on-screen controls and the script commands that drive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/input/on_screen_axis.h"
#include "platform/input/on_screen_button.h"
#include "platform/input/virtual_joystick.h"
#include "platform/runner/script_runner.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui_fixture.h"

namespace plat {
namespace {

// Each flag keeps a fixed column, so a single string comparison checks all three: a press reads
// "HD-", an idle button "---".
std::string edges(bool held, bool down, bool up) {
  return std::string(held ? "H" : "-") + (down ? "D" : "-") + (up ? "U" : "-");
}

// "id:phase@x,y" for every touch of this frame, e.g. "0:Began@10,20".
std::string touchesText() {
  // Indexed by the numeric value of TouchPhase, so the names must stand in the order of the enum,
  // and a phase added there needs an entry here or the lookup runs past the array.
  static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::string out;
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::touch(i);
    if (!out.empty()) out += " ";
    // The casts cut the coordinates to whole numbers, so 10.9 prints as 10. Fractions have to be
    // checked on the touch itself.
    out += std::to_string(t.fingerId) + ":" + kPhases[static_cast<int>(t.phase)] + "@" +
           std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
  }
  // Empty when there are no touches, which is how the expected lists below spell a frame without
  // fingers.
  return out;
}

class TouchTest : public testing::EngineTest {
 protected:
  // Reports go in through this module and are read back through the static Input functions, so the
  // tests cover the whole way between the two.
  InputModule& input = InputModule::ensure(engine);

  // The touches of each of the next `n` frames.
  std::vector<std::string> touchFrames(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      // The frame runs before the read, so whatever was reported before the call shows up in the
      // first element.
      frames(1);
      out.push_back(touchesText());
    }
    return out;
  }
  std::string mouseEdges(int b) {
    return edges(Input::mouseButtonHeld(b), Input::mouseButtonDown(b), Input::mouseButtonUp(b));
  }
};

// One finger is followed through a table of steps. The rows share that finger and build on each
// other, so their order matters.
TEST_F(TouchTest, AFingerGoesThroughItsPhasesFrameByFrame) {
  struct Step {
    bool report, held;
    Vec2 at;
    TouchPhase phase;
    Vec2 delta;
    float deltaTime;
  };
  // deltaTime counts from the last change, at 0.1 s a frame. After the move in row two it reads
  // 0.1, 0.2 and 0.3 on the still rows, 0.4 on the next move, then 0.1 on the lift. The report of
  // an unchanged place in row five does not restart the count.
  const Step steps[] = {
      {true, true, {100, 200}, TouchPhase::Began, {0, 0}, 0.0f},
      {true, true, {130, 190}, TouchPhase::Moved, {30, -10}, 0.1f},
      {false, true, {}, TouchPhase::Stationary, {0, 0}, 0.1f},
      {false, true, {}, TouchPhase::Stationary, {0, 0}, 0.2f},  // time since the last change
      {true, true, {130, 190}, TouchPhase::Stationary, {0, 0}, 0.3f},  // same place: no move
      {true, true, {140, 190}, TouchPhase::Moved, {10, 0}, 0.4f},
      {true, false, {150, 195}, TouchPhase::Ended, {10, 5}, 0.1f},
  };
  for (const Step& s : steps) {
    // Rows without a report check that a silent finger stays down as Stationary instead of
    // vanishing.
    if (s.report) input.reportPointer(3, s.at, s.held);
    frames(1);
    // Stops the test here if the touch is missing, since touch(0) would then read a default and
    // the checks below would mislead.
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::touch(0);
    SCOPED_TRACE(touchesText());
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, s.phase);
    EXPECT_EQ(t.deltaPosition, s.delta);
    // Compared with a tolerance because the value is a float built up from 0.1 s frames, which
    // have no exact binary form.
    EXPECT_NEAR(t.deltaTime, s.deltaTime, 1e-4);
    EXPECT_EQ(t.rawPosition, (Vec2{100, 200})) << "where it came down";
  }
  // Ended was listed in the frame of the last row, so one more frame must leave the list empty.
  frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::touch(0).fingerId, 0) << "out of range reads a default touch";
}

TEST_F(TouchTest, ReportsBetweenTwoFramesAreEachSeenInAFrameOfTheirOwn) {
  // Three reports for the same finger before one frame: they are queued and taken one per frame,
  // so no phase is lost. The fourth frame is empty because Ended lasts a single frame.
  input.reportPointer(0, {10, 10}, true);
  input.reportPointer(0, {20, 10}, true);
  input.reportPointer(0, {20, 10}, false);
  EXPECT_EQ(touchesText(), "") << "nothing before the next frame";
  EXPECT_EQ(touchFrames(4), (std::vector<std::string>{"0:Began@10,10", "0:Moved@20,10", "0:Ended@20,10", ""}));

  // Lifted and put down again before the game looked: a new touch.
  input.reportPointer(0, {5, 5}, true);
  // releasePointer takes no position, so the touch ends at the last reported place, here (5, 5)
  // and not the (7, 7) that follows.
  input.releasePointer(0);
  input.reportPointer(0, {7, 7}, true);
  EXPECT_EQ(touchFrames(3), (std::vector<std::string>{"0:Began@5,5", "0:Ended@5,5", "0:Began@7,7"}));
}

TEST_F(TouchTest, TwoFingersAtOnceKeepTheOrderTheyCameDownIn) {
  // The higher id comes down first, so a list sorted by id would fail the check below.
  input.reportPointer(4, {100, 100}, true);
  input.reportPointer(1, {900, 100}, true);
  EXPECT_EQ(touchFrames(1), (std::vector<std::string>{"4:Began@100,100 1:Began@900,100"}));
  // Reports of different fingers do not wait for each other: finger 4 moves and finger 1 ends in
  // the same frame.
  input.reportPointer(4, {120, 100}, true);
  input.releasePointer(1);
  EXPECT_EQ(touchFrames(1), (std::vector<std::string>{"4:Moved@120,100 1:Ended@900,100"}));
  // Coming down again places finger 1 behind finger 4, which has stayed down all along.
  input.reportPointer(1, {800, 50}, true);
  EXPECT_EQ(touchFrames(2), (std::vector<std::string>{"4:Stationary@120,100 1:Began@800,50",
                                                       "4:Stationary@120,100 1:Stationary@800,50"}));
  // Cancelling reaches both held fingers in the same frame, at their last places, and they are
  // gone one frame later.
  input.cancelTouches();
  EXPECT_EQ(touchFrames(2), (std::vector<std::string>{"4:Canceled@120,100 1:Canceled@800,50", ""}));
}

TEST_F(TouchTest, QuickTapsInOneSpotCountUp) {
  struct Case {
    const char* what;
    Vec2 secondAt;
    int framesBetween;  // of 0.1 s
    int tapCount;
  };
  // A second tap counts when it is both soon and near: 0.3 s and 40 px still pass, while 100 px or
  // 0.7 s starts again at 1.
  const Case cases[] = {
      {"soon, same spot", {200, 200}, 1, 2},
      {"soon, 40 px off", {240, 200}, 3, 2},
      {"too far", {300, 200}, 1, 1},
      {"too late", {200, 200}, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One second is longer than the 0.7 s that the last case shows to be too late, so the first
    // tap of a case does not count on from the previous one.
    frames(10);  // well apart from the case before
    input.reportPointer(0, {200, 200}, true);
    input.releasePointer(0);
    // One frame shows the press and the next the release, as queued reports are taken one per
    // frame.
    frames(2);
    // The release was seen in the frame just run and the second press is seen in the frame after
    // these, so the gap is exactly framesBetween frames. For a value of 1 this runs none.
    frames(c.framesBetween - 1);
    input.reportPointer(0, c.secondAt, true);
    frames(1);
    EXPECT_EQ(Input::touch(0).tapCount, c.tapCount);
    // Lifts the finger and lets its Ended frame pass, so that the next case starts with no touch
    // in the list.
    input.releasePointer(0);
    frames(2);
  }
}

TEST_F(TouchTest, PointersListHeldAndJustReleasedFingersThenTheMouse) {
  // Writes each pointer as its id followed by its edges, in list order: finger 2 just pressed
  // gives "2HD- ".
  auto ids = [] {
    std::string out;
    for (const Pointer& p : Input::pointers())
      out += std::to_string(p.id) + edges(p.held, p.pressedThisFrame, p.releasedThisFrame) + " ";
    return out;
  };
  // Id -1 stands for the mouse. It is reported before the finger and must still be listed after
  // it.
  input.reportPointer(-1, {50, 60}, true);
  input.reportPointer(2, {10, 10}, true);
  frames(1);
  EXPECT_EQ(ids(), "2HD- -1HD- ");
  input.reportPointer(-1, {55, 70}, true);
  input.releasePointer(2);
  frames(1);
  EXPECT_EQ(ids(), "2--U -1H-- ");
  // The mouse is last in the list, so back() reads it. It went from (50, 60) to (55, 70), a delta
  // of (5, 10).
  EXPECT_EQ(Input::pointers().back().position, (Vec2{55, 70}));
  EXPECT_EQ(Input::pointers().back().delta, (Vec2{5, 10}));
  input.releasePointer(-1);
  frames(1);
  // Finger 2 had its release frame already and has dropped out, while the mouse now has its own.
  EXPECT_EQ(ids(), "-1--U ");
  frames(1);
  EXPECT_EQ(ids(), "");

  // A mouse that only moves is no pointer; a finger driving the mouse shows once.
  input.setMousePosition({300, 300});
  input.reportPointer(0, {10, 10}, true);
  frames(1);
  EXPECT_EQ(ids(), "0HD- ");
}

TEST_F(TouchTest, TheFirstTouchDrivesTheMouseWhenSimulationIsOn) {
  // Both passes run on the same module, so the end of the loop body must leave both fingers up and
  // the button released.
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    Input::setSimulateMouseWithTouches(on);
    // The resting place differs between the passes, so the "off" pass cannot succeed on a position
    // left over from the "on" pass.
    Vec2 mouseAt = on ? Vec2{1, 1} : Vec2{2, 2};
    input.setMousePosition(mouseAt);
    frames(1);
    input.reportPointer(0, {400, 300}, true);
    input.reportPointer(1, {800, 300}, true);
    frames(1);
    EXPECT_EQ(mouseEdges(0), on ? "HD-" : "---");
    EXPECT_EQ(Input::mousePosition(), (on ? Vec2{400, 300} : mouseAt));
    input.reportPointer(0, {420, 310}, true);
    frames(1);
    // The finger moved 20 px to the right and the axis reads 2, which is 0.1 per pixel.
    EXPECT_FLOAT_EQ(Input::axis("Mouse X"), on ? 2.0f : 0.0f);
    // Finger 1 is still down here. If it took over the mouse, the button would stay held instead
    // of showing its release.
    input.releasePointer(0);
    frames(1);
    EXPECT_EQ(mouseEdges(0), on ? "--U" : "---") << "the second finger does not take over";
    input.releasePointer(1);
    frames(2);
    EXPECT_EQ(mouseEdges(0), "---");
  }
}

TEST_F(TouchTest, MouseButtonsPositionWheelAndAxes) {
  input.setMousePosition({100, 100});
  frames(1);
  // The button is reported before the move, and mouse reports are taken in order, one per frame:
  // the press shows in the first frame and the new position in the second.
  input.setMouseButton(1, true);
  input.setMousePosition({130, 80});
  // Wheel reports do not queue like the button and the move. The two add up to 3 within one frame,
  // and the axis gives a tenth of that, 0.3.
  input.addMouseScroll({0, 2});
  input.addMouseScroll({0, 1});
  frames(1);
  EXPECT_EQ(mouseEdges(1), "HD-");
  EXPECT_EQ(Input::mousePosition(), (Vec2{100, 100})) << "one report per frame: the move comes next";
  EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 0);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 3) << "the wheel is summed";
  EXPECT_FLOAT_EQ(Input::axis("Mouse ScrollWheel"), 0.3f);
  frames(1);
  EXPECT_EQ(Input::mousePosition(), (Vec2{130, 80}));
  // From (100, 100) to (130, 80) is 30 px and -20 px, so at 0.1 per pixel the axes read 3 and -2.
  EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::axisRaw("Mouse Y"), -2.0f);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0) << "the wheel counts for one frame";
  EXPECT_EQ(mouseEdges(1), "H--");
  frames(1);
  EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 0);
  EXPECT_EQ(mouseEdges(3), "---") << "no such button";
  EXPECT_EQ(mouseEdges(-1), "---");

  // Takes effect on the next read, with no frame in between. (960, 540) is half of the 1920x1080
  // screen.
  Input::setCursorLockState(CursorLockMode::Locked);
  EXPECT_EQ(Input::mousePosition(), (Vec2{960, 540})) << "locked: the screen's centre";
  // Reported while locked and hidden by the lock, but kept: once the mode is Confined the same
  // position shows, clamped from (-50, 2000) to (0, 1080).
  input.setMousePosition({-50, 2000});
  frames(1);
  Input::setCursorLockState(CursorLockMode::Confined);
  EXPECT_EQ(Input::mousePosition(), (Vec2{0, 1080}));
}

TEST_F(TouchTest, TiltIsSeenFromTheNextFrame) {
  EXPECT_EQ(Input::acceleration(), Vec3::zero());
  input.setAcceleration({0.5f, 0, -0.8f});
  // The new tilt is held back until a frame runs, as key and touch reports are, so a reader sees
  // one value for the whole frame.
  EXPECT_EQ(Input::acceleration(), Vec3::zero());
  frames(1);
  EXPECT_EQ(Input::acceleration(), (Vec3{0.5f, 0, -0.8f}));
}

// --- On-screen controls --------------------------------------------------------

PointerInfo at(int id, Vec2 p) { return PointerInfo{id, p, {}, p}; }

// Calls the pointer handlers of the controls directly, without a canvas or hit testing, so a test
// chooses which pointer does what and when.
class OnScreenControlTest : public testing::EngineTest {
 protected:
  // The body runs after the member initialisers, so the objects declared further down already
  // exist. Stick and knob start at the same point, which serves as the rest position in the tests.
  OnScreenControlTest() {
    stickObject.transform().setPosition({200, 200, 0});
    knob.transform().setPosition({200, 200, 0});
    stick.handle = &knob;
  }
  Vec2 knobAt() const { return {knob.transform().position().x, knob.transform().position().y}; }
  Vec2 published(const std::string& h, const std::string& v) {
    // Controls publish through virtual axes, which are seen from the next frame on, so a frame has
    // to pass before reading.
    frames(1);
    return {Input::axis(h), Input::axis(v)};
  }

  // Order matters for these three: the knob needs its parent, and the stick is added to
  // stickObject, so stickObject must be initialised first.
  SceneObject& stickObject = world().createObject("Stick");
  SceneObject& knob = world().createObject("Knob", &stickObject);
  VirtualJoystick& stick = stickObject.add<VirtualJoystick>();
};

TEST_F(OnScreenControlTest, JoystickPublishesTheOffsetOverTheRangeOnItsAxes) {
  struct Case {
    const char *horizontal, *vertical;
    Vec2 dragTo;
    Vec2 value, knob;
  };
  // The range is 100 px. Dragging 50 px gives 0.5 and 80 px down gives -0.8. The last case is
  // (300, 400) away, a length of 500, so it is cut to the direction (0.6, 0.8) and the knob stops
  // at (200 + 60, 200 + 80).
  const Case cases[] = {
      {"Horizontal", "Vertical", {250, 200}, {0.5f, 0}, {250, 200}},
      {"Horizantal", "Vertical", {200, 120}, {0, -0.8f}, {200, 120}},
      {"Horizantal", "Climb", {500, 600}, {0.6f, 0.8f}, {260, 280}},  // beyond the range: on its rim
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.horizontal);
    // The names are set anew for each case, so the value must come out on whichever axes the stick
    // is told to use.
    stick.horizontalAxis = c.horizontal;
    stick.verticalAxis = c.vertical;
    stick.onPointerDown(at(0, {200, 200}));
    stick.onDrag(at(0, c.dragTo));
    Vec2 v = published(c.horizontal, c.vertical);
    EXPECT_NEAR(v.x, c.value.x, 1e-5);
    EXPECT_NEAR(v.y, c.value.y, 1e-5);
    EXPECT_NEAR(knobAt().x, c.knob.x, 1e-3);
    EXPECT_NEAR(knobAt().y, c.knob.y, 1e-3);

    // Pointer 0 still holds the stick, so a drag by pointer 1 must leave the value as it is.
    stick.onDrag(at(1, {0, 0}));
    EXPECT_NEAR(stick.value().x, c.value.x, 1e-5) << "a second finger does not take the stick";
    stick.onPointerUp(at(0, c.dragTo));
    EXPECT_EQ(published(c.horizontal, c.vertical), Vec2::zero());
    EXPECT_EQ(knobAt(), (Vec2{200, 200})) << "back at rest";
  }
}

TEST_F(OnScreenControlTest, LockedJoystickIgnoresDraggingAndAbcRecentresIt) {
  stick.onPointerDown(at(0, {200, 200}));
  stick.onDrag(at(0, {250, 250}));
  // While domove is true the stick is locked: drags, releases and new presses leave both value and
  // knob alone until abc runs.
  stick.domove = true;
  stick.onDrag(at(0, {150, 150}));
  EXPECT_EQ(published("Horizontal", "Vertical"), (Vec2{0.5f, 0.5f})) << "locked mid-drag: the value stays";
  stick.onPointerUp(at(0, {150, 150}));
  EXPECT_EQ(published("Horizontal", "Vertical"), (Vec2{0.5f, 0.5f})) << "even when let go";
  EXPECT_EQ(knobAt(), (Vec2{250, 250}));

  // A fresh pointer cannot get round the lock either: the value stays at 0.5 from the 50 px drag
  // made before it.
  stick.onPointerDown(at(2, {200, 200}));
  stick.onDrag(at(2, {100, 200}));
  EXPECT_EQ(stick.value(), (Vec2{0.5f, 0.5f}));

  EXPECT_TRUE(stick.invoke("abc")) << "callable by name from content";
  EXPECT_EQ(published("Horizontal", "Vertical"), Vec2::zero());
  EXPECT_EQ(knobAt(), (Vec2{200, 200}));

  stick.domove = false;
  // Pointer 2 was not let go after its press under the lock, yet pointer 3 can take the stick, so
  // that press must not leave the stick claimed.
  stick.onPointerDown(at(3, {200, 200}));
  stick.onDrag(at(3, {200, 300}));
  EXPECT_EQ(published("Horizontal", "Vertical"), (Vec2{0, 1})) << "unlocked: a new finger drives it";
  stick.abc();
  EXPECT_EQ(published("Horizontal", "Vertical"), Vec2::zero()) << "re-centred while dragged";
}

TEST_F(OnScreenControlTest, OnScreenButtonIsHeldWhileAnyPointerHoldsIt) {
  auto& button = world().createObject("Sprint").add<OnScreenButton>();
  button.buttonName = "Sprint";
  auto next = [&] {
    frames(1);
    return edges(Input::buttonHeld("Sprint"), Input::buttonDown("Sprint"), Input::buttonUp("Sprint"));
  };
  button.onPointerDown(at(0, {}));
  EXPECT_EQ(next(), "HD-");
  button.onPointerDown(at(1, {}));
  // Pointer 1 went down before pointer 0 lifts, so the button has a holder throughout and shows no
  // second press.
  button.onPointerUp(at(0, {}));
  EXPECT_EQ(next(), "H--") << "the second finger still holds it";
  button.onPointerUp(at(1, {}));
  EXPECT_EQ(next(), "--U");
  EXPECT_EQ(next(), "---");

  button.onPointerDown(at(0, {}));
  EXPECT_EQ(next(), "HD-");
  // Pointer 0 is still down and sends no release. Without letting go on disable, the button would
  // stay held.
  button.setEnabled(false);
  EXPECT_EQ(next(), "--U") << "a disabled button lets go";
}

TEST_F(OnScreenControlTest, OnScreenAxisReadsItsValueWhileHeld) {
  auto& brake = world().createObject("Brake").add<OnScreenAxis>();
  brake.axisName = "Pedal";
  // The value is published as it stands while the control is held, and the axis falls back to 0 on
  // release.
  brake.value = -1;
  brake.onPointerDown(at(0, {}));
  frames(1);
  EXPECT_EQ(Input::axis("Pedal"), -1);
  brake.onPointerUp(at(0, {}));
  frames(1);
  EXPECT_EQ(Input::axis("Pedal"), 0);
}

// A finger on the screen reaches the stick through the UI.
class JoystickOnCanvasTest : public testing::UiTest {};

TEST_F(JoystickOnCanvasTest, ASwipeFromTheCentreDragsTheStickAndLettingGoCentresIt) {
  SceneObject& base = element("Stick", {200, 200}, {200, 200});
  SceneObject& knob = element("Knob", {100, 100}, {80, 80}, &base, false);
  auto& stick = base.add<VirtualJoystick>();
  stick.handle = &knob;
  stick.horizontalAxis = "Horizantal";
  frames(1);

  InputModule& input = InputModule::ensure(engine);
  // Press and drag are queued together and reach the stick in two separate frames. The 60 px
  // between them give 0.6.
  input.reportPointer(0, {200, 200}, true);
  input.reportPointer(0, {260, 200}, true);
  frames(3);  // down, drag, and the frame that sees the published value
  EXPECT_NEAR(Input::axis("Horizantal"), 0.6f, 1e-5);
  EXPECT_NEAR(knob.transform().position().x, 260, 1e-3);
  input.releasePointer(0);
  // One frame for the UI to pass on the release, and one more in which the axis shows the zero the
  // stick then published.
  frames(2);
  EXPECT_EQ(Input::axis("Horizantal"), 0);
  EXPECT_NEAR(knob.transform().position().x, 200, 1e-3);
}

// --- Script commands -------------------------------------------------------------

class TouchScriptTest : public testing::EngineTest {
 protected:
  ScriptRunner script{engine, 10};
};

TEST_F(TouchScriptTest, SwipeMovesOneFingerAcrossFramesAndLifts) {
  // The 0.2 s are two frames of 0.1 s, so the finger comes down, moves to the halfway point (200,
  // 300), then to the end, and lifts in a frame of its own.
  ASSERT_TRUE(script.load("swipe 100 100 300 500 over 0.2\nwait 2 frames", "swipe.play")) << script.result().reason;
  std::vector<std::string> seen;
  while (script.step()) seen.push_back(touchesText());
  EXPECT_EQ(seen, (std::vector<std::string>{"0:Began@100,100", "0:Moved@200,300", "0:Moved@300,500",
                                            "0:Ended@300,500"}));
  EXPECT_EQ(script.result().exitCode, 0) << script.result().reason;
}

TEST_F(TouchScriptTest, HoldAndTap) {
  ASSERT_TRUE(script.load("hold 10 20 0.3\ntap 10 20\nwait 2 frames", "hold.play")) << script.result().reason;
  std::vector<std::string> seen;
  while (script.step()) seen.push_back(touchesText());
  // Down for 0.3 s is three frames, one Began and two Stationary, then Ended. The tap comes down
  // in the frame after that, and the script finishes before its lift is recorded.
  EXPECT_EQ(seen, (std::vector<std::string>{"0:Began@10,20", "0:Stationary@10,20", "0:Stationary@10,20",
                                            "0:Ended@10,20", "0:Began@10,20"}));
}

TEST_F(TouchScriptTest, BadLinesAreReportedWithTheirPlace) {
  struct Case {
    const char* line;
    const char* reason;
    bool atLoad;
  };
  // Faults in the wording of a line are found by load. Those that depend on which fingers are down
  // or on the size of the screen show up when the line runs.
  const Case cases[] = {
      {"touch press 0 1 1", "touch takes down, move or up", true},
      {"touch down -1 1 1", "a finger id is a whole number", true},
      {"touch down 0 1", "usage: touch down|move ID X Y", true},
      {"mouse down 3", "a mouse button is 0 (left), 1 (right) or 2 (middle)", true},
      {"swipe 1 1 2 2 during 3", "usage: swipe", true},
      {"hold 1 1 -2", "cannot be negative", true},
      {"touch up 2", "finger 2 is not down", false},
      {"touch down 0 1 1\ntouch down 0 5 5", "finger 0 is already down", false},
      {"tap 2000 10", "the point (2000, 10) is off the 1920x1080 screen", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The same runner is loaded again for each case, so a load has to replace the result of the
    // script before it.
    bool loaded = script.load(c.line, "bad.play");
    EXPECT_EQ(loaded, !c.atLoad);
    // A script that failed to load is not run, and its result already holds the code and reason
    // checked below.
    if (loaded) script.run();
    EXPECT_EQ(script.result().exitCode, 2);
    EXPECT_NE(script.result().reason.find(c.reason), std::string::npos) << script.result().reason;
    EXPECT_NE(script.result().reason.find("bad.play:"), std::string::npos) << script.result().reason;
  }
}

TEST_F(TouchScriptTest, MouseScrollAndTilt) {
  ASSERT_TRUE(script.load("mouse move 40 50\nmouse down 2\nscroll -1\ntilt 0 0.5 -1\nwait 2 frames", "m.play"));
  // The four commands before the wait all take effect in this step. The wheel and the tilt are
  // seen at once, but the mouse move and the press queue up, so the button goes down one step
  // later.
  script.step();
  EXPECT_EQ(Input::mousePosition(), (Vec2{40, 50}));
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, -1);
  EXPECT_EQ(Input::acceleration(), (Vec3{0, 0.5f, -1}));
  script.step();
  EXPECT_TRUE(Input::mouseButtonDown(2));
}

}  // namespace
}  // namespace plat

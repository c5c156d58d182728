// Animation: animator parameters, transitions, plays and cross-fades, calls
// kept while the animator stands still, clip curves and events, the legacy
// clip player, and problems in controller and clip files. The door used here
// is content/anim/door.controller.json with its two clips.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/engine_fixture.h"
#include "platform/runner/script_runner.h"
#include "platform/scene/file/scene_build.h"
#include "platform/scene/transform.h"

namespace {

using plat::Animator;
using plat::ClipPlayer;
using plat::SceneObject;

// Notes the operations that clip events call on the door.
class AnimTestRecorder : public plat::Component {
  PLAT_COMPONENT(AnimTestRecorder)
 public:
  std::vector<std::string> calls;
  void Knocked(int n) { calls.push_back("Knocked " + std::to_string(n)); }
  void Opened() { calls.push_back("Opened"); }
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};
// Clip events name an operation as text, so the two must be registered under the names used in the
// clip files.
PLAT_REGISTER(AnimTestRecorder, r) {
  r.op("Knocked", &AnimTestRecorder::Knocked);
  r.op("Opened", &AnimTestRecorder::Opened);
}

// Door / Panel / { Handle, Glow (inactive) }, with the door's controller.
class AnimatorTest : public plat::testing::EngineTest {
 protected:
  AnimatorTest()
      : door(world().createObject("Door")),
        panel(world().createObject("Panel", &door)),
        handle(world().createObject("Handle", &panel)),
        glow(world().createObject("Glow", &panel)),
        recorder(door.add<AnimTestRecorder>()),
        anim(door.add<Animator>()) {
    // Off from the start, so a clip's "active" curve has something to change.
    glow.setActive(false);
    anim.setController(plat::Asset<plat::AnimatorController>("anim/door.controller.json"));
  }

  // The state the layer is in, or the one it is fading into.
  std::string heading(int layer = 0) const {
    // While a fade runs, currentState still gives the state being left, so the target has to be
    // read from nextState.
    return std::string(anim.isInTransition(layer) ? anim.nextState(layer).name : anim.currentState(layer).name);
  }
  std::string state(int layer = 0) const { return std::string(anim.currentState(layer).name); }
  // Counted in clip lengths: 1 is the end of the clip, and a looping state goes on past 1.
  double time(int layer = 0) const { return anim.currentState(layer).normalizedTime; }

  // Members are initialised in the order they are declared here. door must stay ahead of panel,
  // and panel ahead of handle and glow, because each is passed as the parent of the next.
  SceneObject& door;
  SceneObject& panel;
  SceneObject& handle;
  SceneObject& glow;
  AnimTestRecorder& recorder;
  Animator& anim;
};

TEST_F(AnimatorTest, TheControllerGivesLayersDefaultStatesAndParameterDefaults) {
  ASSERT_EQ(anim.layerCount(), 6);
  EXPECT_EQ(state(0), "Closed");
  EXPECT_EQ(state(1), "");  // a layer without states
  EXPECT_EQ(state(5), "Rest");
  EXPECT_FALSE(anim.getBool("open"));
  EXPECT_EQ(anim.getInteger("door"), 0);
  EXPECT_TRUE(anim.hasState("Wave"));
  EXPECT_TRUE(anim.hasState("Knock", 5));
  // Without a layer hasState looks through all of them; with layer 0 it does not find "Wave",
  // which is on layer 5.
  EXPECT_FALSE(anim.hasState("Wave", 0));
}

TEST_F(AnimatorTest, ATriggerFiredTwiceIsTakenOnceAndThenCleared) {
  frames(1);
  anim.setTrigger("knock");
  // Firing again before a frame only sets the same flag. If it were counted, "Knock" would be
  // entered a second time and "Knocked 1" noted twice.
  anim.setTrigger("knock");
  EXPECT_TRUE(anim.getBool("knock"));
  frames(1);
  EXPECT_EQ(state(), "Knock");
  EXPECT_FALSE(anim.getBool("knock"));
  frames(10);  // the knock ends (exit time 1) and the door is closed again, for good
  EXPECT_EQ(state(), "Closed");
  EXPECT_EQ(recorder.count("Knocked 1"), 1);
}

TEST_F(AnimatorTest, ATriggerStaysLatchedUntilATransitionUsesIt) {
  anim.setInteger("door", 2);
  frames(1);
  ASSERT_EQ(state(), "Locked");  // Locked has no transition on "knock"
  anim.setTrigger("knock");
  frames(3);
  EXPECT_TRUE(anim.getBool("knock"));
  // Leaving "Locked" takes one frame and using the waiting trigger takes the next, so the state
  // passes through "Closed" on the way to "Knock".
  anim.setInteger("door", 0);
  frames(1);
  EXPECT_EQ(state(), "Closed");
  frames(1);
  EXPECT_EQ(state(), "Knock");
  EXPECT_FALSE(anim.getBool("knock"));

  anim.setTrigger("knock");
  // Taken back before any frame sees it. The running knock plays out and the door stays closed
  // instead of knocking again.
  anim.resetTrigger("knock");
  frames(10);
  EXPECT_EQ(state(), "Closed");
}

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> set;
    const char* expected;
  };
  // "Greater" is strict, so 0.5 at the threshold changes nothing. In the last case both conditions
  // hold, and the any-state transition to "Locked" is tried before the one from "Closed" to
  // "Knock".
  const Case cases[] = {
      {"nothing set", [](Animator&) {}, "Closed"},
      {"bool if", [](Animator& a) { a.setBool("open", true); }, "Opening"},
      {"trigger if", [](Animator& a) { a.setTrigger("knock"); }, "Knock"},
      {"int equals", [](Animator& a) { a.setInteger("door", 2); }, "Locked"},
      {"int not equal to 2", [](Animator& a) { a.setInteger("door", 3); }, "Closed"},
      {"float greater", [](Animator& a) { a.setFloat("push", 0.7f); }, "Ajar"},
      {"float at the threshold", [](Animator& a) { a.setFloat("push", 0.5f); }, "Closed"},
      {"any-state transitions first", [](Animator& a) { a.setTrigger("knock"), a.setInteger("door", 2); }, "Locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Setting even the same controller resets states and parameters, so no case sees what the one
    // before it left behind.
    anim.setController(anim.controller());  // starts over
    c.set(anim);
    frames(1);
    // "Opening" is entered through a fade, so the target is compared and not the current state.
    EXPECT_EQ(heading(), c.expected);
  }
}

TEST_F(AnimatorTest, TransitionsBackOnTheOppositeConditions) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> enter, leave;
    const char* entered;
  };
  const Case cases[] = {
      {"ifNot", [](Animator& a) { a.play("Open"); }, [](Animator& a) { a.setBool("open", false); }, "Open"},
      {"notEqual", [](Animator& a) { a.setInteger("door", 2); }, [](Animator& a) { a.setInteger("door", 1); }, "Locked"},
      {"less", [](Animator& a) { a.setFloat("push", 1); }, [](Animator& a) { a.setFloat("push", 0.2f); }, "Ajar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    anim.setController(anim.controller());
    // Set for the "Open" case, which would leave that state at once if "open" were false.
    anim.setBool("open", true);
    c.enter(anim);
    // Only "Open" needs the parameter to stay true. For the others it goes back to false before
    // the frame, so that the way to "Opening" does not compete with the transition under test.
    anim.setBool("open", c.entered == std::string("Open"));
    frames(1);
    ASSERT_EQ(heading(), c.entered);
    c.leave(anim);
    frames(1);
    EXPECT_EQ(heading(), "Closed");
  }
}

TEST_F(AnimatorTest, AnExitTimeHoldsTheStateUntilItsClipHasPlayed) {
  anim.setBool("open", true);
  // This frame takes the transition. "Opening" then plays from the start of the fade, not from its
  // end, so after eight more frames of 0.1 s its time is about 0.8.
  frames(1);
  EXPECT_TRUE(anim.isInTransition(0));
  frames(8);  // the fade of 0.2 s is over; the one-second clip is at about 0.8
  EXPECT_EQ(state(), "Opening");
  EXPECT_NEAR(time(), 0.8, 0.01);
  // Playback passes 1 within these four frames, which releases the exit-time transition to "Open"
  // and fires the event at the clip's end once.
  frames(4);
  EXPECT_EQ(state(), "Open");
  EXPECT_EQ(recorder.count("Opened"), 1);  // the event at the clip's very end
}

TEST_F(AnimatorTest, ACrossFadeLastsItsFixedSeconds) {
  struct Case {
    float seconds;
    int framesInTransition;  // of 0.1 s, the frame of the call included
  };
  // A fade ends on the first frame at or past its length, so the count is the length in frames
  // rounded up: 0.25 s gives 3, and 0 s is over within its first frame.
  for (const Case& c : {Case{0, 0}, Case{0.05f, 1}, Case{0.25f, 3}, Case{1, 10}}) {
    SCOPED_TRACE(c.seconds);
    anim.setController(anim.controller());
    anim.setBool("open", true);  // or Open would close again at once
    anim.crossFade("Open", c.seconds, 0);
    int counted = 0;
    // Frames are counted as long as the fade is still on after they have run. The limit of 50
    // keeps a fade that never ends from hanging the test.
    for (frames(1); anim.isInTransition(0) && counted < 50; frames(1)) {
      EXPECT_EQ(state(), "Closed");
      EXPECT_EQ(anim.nextState(0).name, "Open");
      ++counted;
    }
    EXPECT_EQ(counted, c.framesInTransition);
    EXPECT_EQ(state(), "Open");
  }
}

TEST_F(AnimatorTest, TheLaterRequestInAFrameWins) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> calls;
    const char* heading;
    bool fading;
  };
  // The comma operator runs the calls from left to right, so the second one is the later request.
  // In the last case the trigger alone would lead to "Knock", but the explicit play decides.
  const Case cases[] = {
      {"fade then play", [](Animator& a) { a.crossFade("Open", 0.1f), a.play("Knock"); }, "Knock", false},
      {"play then fade", [](Animator& a) { a.play("Knock"), a.crossFade("Open", 0.1f); }, "Open", true},
      {"fade then fade", [](Animator& a) { a.crossFade("Open", 0.1f), a.crossFade("Ajar", 0.5f); }, "Ajar", true},
      {"a play wins over a transition", [](Animator& a) { a.setTrigger("knock"), a.play("Ajar"); }, "Ajar", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    anim.setController(anim.controller());
    c.calls(anim);
    frames(1);
    EXPECT_EQ(heading(), c.heading);
    EXPECT_EQ(anim.isInTransition(0), c.fading);
  }
}

TEST_F(AnimatorTest, PlayFindsTheLayerAndPlacesTheNormalisedTime) {
  struct Case {
    const char* state;
    int layer;
    // In clip lengths; NAN stands for a play that gives no time.
    float normalizedTime;
    int expectedLayer;
    double expectedTime;
  };
  // A layer of -1 takes the first layer that has the state, so "Knock", present on 0 and 5, plays
  // on 0. The looping "Wave" turns 3.25 into 0.25, while "Knock" does not loop and stops at 1.
  const Case cases[] = {
      {"Knock", -1, 0.5f, 0, 0.5},      // the first layer that has it
      {"Knock", 5, 0.5f, 5, 0.5},
      {"Knock", -1, 3, 0, 1},           // above 1, not looping: the end
      {"Wave", -1, 3.25f, 5, 0.25},     // above 1, looping: the fractional part
      {"Wave", 5, NAN, 5, 0},           // not playing yet: from the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " on " + std::to_string(c.layer) + " at " + std::to_string(c.normalizedTime));
    anim.setController(anim.controller());
    anim.play(c.state, c.layer, c.normalizedTime);
    // The first frame after a play shows the state at the time asked for; playback moves on from
    // the next frame.
    frames(1);
    EXPECT_EQ(state(c.expectedLayer), c.state);
    EXPECT_NEAR(time(c.expectedLayer), c.expectedTime, 1e-5);
  }
}

TEST_F(AnimatorTest, PlayWithoutATimeLetsAPlayingStateGoOn) {
  anim.play("Wave", 5);
  frames(3);  // two frames of playback at speed 2
  ASSERT_NEAR(time(5), 0.4, 1e-5);
  // The state is already playing, so a play without a time changes nothing and this frame adds
  // another 0.1 s at speed 2, from 0.4 to 0.6. With an explicit 0 it starts over, and its first
  // frame stays at 0.
  anim.play("Wave", 5);
  frames(1);
  EXPECT_NEAR(time(5), 0.6, 1e-5);
  anim.play("Wave", 5, 0);
  frames(1);
  EXPECT_NEAR(time(5), 0, 1e-5);
}

TEST_F(AnimatorTest, CallsOnAStillAnimatorTakeEffectWhenItRunsAgain) {
  struct Case {
    const char* what;
    // Called with true to stop the animator and with false to let it run again.
    std::function<void(bool still)> hold;
  };
  const Case cases[] = {
      {"disabled", [this](bool still) { anim.setEnabled(!still); }},
      {"object inactive", [this](bool still) { door.setActive(!still); }},
      {"time scale 0", [this](bool still) { engine.setTimeScale(still ? 0.0f : 1.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    anim.setController(anim.controller());
    anim.play("Wave", 5);
    frames(2);
    const double waved = time(5);
    c.hold(true);
    // Requests of every kind are made while nothing runs. Plays and fades wait, but parameters
    // change at once and can be read back.
    anim.play("Knock", 5, 0.5f);
    anim.crossFade("Open", 0.1f, 0);
    anim.setTrigger("knock");
    anim.setBool("open", true);
    frames(3);
    EXPECT_EQ(state(5), "Wave");
    // Exact, because playback must not move at all during the three still frames.
    EXPECT_EQ(time(5), waved);
    EXPECT_EQ(state(0), "Closed");
    EXPECT_FALSE(anim.isInTransition(0));
    EXPECT_TRUE(anim.getBool("open"));
    // The trigger stays set, since no transition is looked at while the animator stands still.
    EXPECT_TRUE(anim.getBool("knock"));
    // Also needed for the next case, which would otherwise begin with the animator still held.
    c.hold(false);
    frames(1);
    EXPECT_EQ(state(5), "Knock");
    // The kept play begins at the 0.5 it asked for; the still frames have not been added to it.
    EXPECT_NEAR(time(5), 0.5, 1e-5);
    EXPECT_EQ(anim.nextState(0).name, "Open");
  }
}

TEST_F(AnimatorTest, EventsFireAsPlaybackPassesThemAlsoInOneLongFrame) {
  anim.play("Knock", 0);
  frames(1);
  // The first frame only places the state at time 0, before the first knock.
  EXPECT_TRUE(recorder.calls.empty());
  engine.runFrame(0.3f);  // passes all three knocks at once, in order
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Knocked 1", "Knocked 2", "Knocked 3"}));

  // A looping state passes its end event once per loop: Wave plays the
  // one-second clip at speed 2, 0.6 s of it per frame here.
  recorder.calls.clear();
  anim.play("Wave", 5);
  frames(1);
  // Four frames of 0.6 clip lengths reach 2.4, passing the loop ends at 1 and 2, so the end event
  // fires twice.
  for (int i = 0; i < 4; ++i) engine.runFrame(0.3f);
  EXPECT_EQ(recorder.count("Opened"), 2);
  EXPECT_NEAR(time(5), 2.4, 1e-4);  // the time past each loop's end counts too
}

TEST_F(AnimatorTest, CurvesMoveChildrenAndSwitchTheirActiveFlag) {
  anim.setBool("open", true);
  // Played directly to avoid the fade from "Closed", so the poses below come from the one clip
  // alone. "open" is true so that the door does not close again once "Open" is reached.
  anim.play("Opening", 0);
  frames(1);  // at 0
  EXPECT_FALSE(glow.activeSelf());
  // The handle's height equals the clip time and the panel turns 90 degrees over the clip, so 0.3
  // s gives 0.3 and 27 degrees.
  frames(3);
  EXPECT_NEAR(handle.transform().localPosition().y, 0.3f, 1e-4);
  EXPECT_NEAR(panel.transform().localEulerAngles().y, 27.0f, 1e-3);
  EXPECT_FALSE(glow.activeSelf());
  // At 0.7 the clip has switched the glow on, which it had not done at 0.3.
  frames(4);
  EXPECT_NEAR(handle.transform().localPosition().y, 0.7f, 1e-4);
  EXPECT_TRUE(glow.activeSelf());
  frames(5);  // the clip ended and Open (no clip) took over: the end pose stays
  EXPECT_EQ(state(), "Open");
  EXPECT_NEAR(handle.transform().localPosition().y, 1.0f, 1e-4);
  EXPECT_NEAR(panel.transform().localEulerAngles().y, 90.0f, 1e-3);
}

TEST_F(AnimatorTest, ACrossFadeMixesTheTwoPlaybacks) {
  anim.play("Opening", 0, 0.5f);
  frames(1);
  anim.crossFade("Opening", 0.4f, 0);  // from the middle of the clip to its start
  // The frame advances the old playback from 0.5 to 0.6 and places the new one at 0. With the new
  // one at weight 0, only the old pose shows.
  frames(1);
  EXPECT_NEAR(handle.transform().localPosition().y, 0.6f, 1e-4);  // weight 0
  // After 0.2 of the 0.4 s each side has half the weight: heights 0.8 and 0.2 give 0.5, and angles
  // 72 and 18 give 45. The same state can be on both sides of a fade, each with its own time.
  frames(2);  // halfway: the clip at 0.8 and at 0.2
  EXPECT_NEAR(handle.transform().localPosition().y, 0.5f, 1e-4);
  EXPECT_NEAR(panel.transform().localEulerAngles().y, 45.0f, 1e-3);
  EXPECT_TRUE(anim.isInTransition(0));
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndIgnored) {
  struct Case {
    std::function<void(Animator&)> call;
    const char* line;
  };
  const Case cases[] = {
      {[](Animator& a) { a.setBool("opne", true); }, "no parameter 'opne'"},
      {[](Animator& a) { (void)a.getInteger("doors"); }, "no parameter 'doors'"},
      {[](Animator& a) { a.setFloat("open", 1); }, "parameter 'open' is a bool, not a float"},
      {[](Animator& a) { a.setTrigger("door"); }, "parameter 'door' is an int, not a trigger"},
      {[](Animator& a) { a.play("Nope"); }, "no state 'Nope' on any layer"},
      {[](Animator& a) { a.play("Wave", 0); }, "no state 'Wave' on layer 0"},
      {[](Animator& a) { a.crossFade("Knock", 0.1f, 7); }, "no state 'Knock' on layer 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Made twice with the same mistake; the log may hold its line only once.
    c.call(anim);
    c.call(anim);
    EXPECT_EQ(plat::Log::count(std::string("[engine] Animator on 'Door': ") + c.line), 1u);
  }
  // A frame is run so that a wrongly kept request would have its chance to take effect.
  frames(1);
  EXPECT_EQ(state(0), "Closed");
  EXPECT_FALSE(anim.getBool("open"));
}

TEST_F(AnimatorTest, TheAvatarSwapsAndFieldsCarryIntoCopies) {
  anim.setAvatar(plat::Asset<plat::Avatar>("anim/girl.avatar.json"));
  ASSERT_TRUE(anim.avatar());
  EXPECT_EQ(anim.avatar()->name, "Girl");
  anim.setBool("open", true);
  frames(2);
  // Unlike setting a controller, swapping the avatar keeps both the parameters and the running
  // state.
  anim.setAvatar(plat::Asset<plat::Avatar>("anim/boy.avatar.json"));
  EXPECT_EQ(anim.avatar()->name, "Boy");
  EXPECT_TRUE(anim.getBool("open"));
  EXPECT_EQ(heading(), "Opening");

  // The copy takes over the controller and avatar but not the playback: it begins in the default
  // state while the door it came from is opening.
  Animator* copy = world().copy(door).get<Animator>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->controller().path(), "anim/door.controller.json");
  EXPECT_EQ(copy->avatar()->name, "Boy");
  EXPECT_EQ(copy->currentState(0).name, "Closed");  // runs on its own
}

TEST_F(AnimatorTest, AScenePutsTheAnimatorToWork) {
  plat::Node tree;
  std::vector<plat::LoadIssue> issues;
  ASSERT_TRUE(plat::parseJson(R"({ "objects": [ { "id": 1, "name": "Shed", "components": [
      { "type": "Animator", "controller": "anim/door.controller.json", "avatar": "anim/girl.avatar.json" },
      { "type": "ClipPlayer", "clip": "anim/door_knock.clip.json", "wrapMode": "Loop", "playAutomatically": false } ] } ] })",
                              "scenes/shed.json", tree, issues));
  // The parsed tree is handed over to the build and must not be used afterwards.
  plat::SceneBuild build(world(), "scenes/shed.json", std::move(tree));
  build.step(100);
  ASSERT_TRUE(build.finish()) << (build.issues().empty() ? "" : build.issues()[0].text());
  SceneObject* shed = world().findByName("Shed");
  ASSERT_TRUE(shed);
  Animator* shedAnim = shed->get<Animator>();
  ASSERT_NE(shedAnim, nullptr);
  // Fired before the loaded object has had a frame; the trigger is kept and used in the first one.
  shedAnim->setTrigger("knock");
  frames(1);
  EXPECT_EQ(shedAnim->currentState(0).name, "Knock");
  ASSERT_NE(shedAnim->avatar(), nullptr);
  EXPECT_EQ(shedAnim->avatar()->name, "Girl");
  EXPECT_EQ(shed->get<ClipPlayer>()->wrapMode, plat::WrapMode::Loop);
  EXPECT_FALSE(shed->get<ClipPlayer>()->isPlaying());
}

class ClipPlayerTest : public plat::testing::EngineTest {
 protected:
  ClipPlayer& makePlayer(plat::WrapMode mode) {
    SceneObject& o = world().createObject("Lights");
    // Inactive while it is set up, because activation starts playback. Clip and wrap mode must be
    // in place by then.
    o.setActive(false);
    recorder = &o.add<AnimTestRecorder>();
    ClipPlayer& p = o.add<ClipPlayer>();
    p.clip = plat::Asset<plat::AnimClip>("anim/door_knock.clip.json");
    p.clips = {plat::Asset<plat::AnimClip>("anim/door_open.clip.json"), p.clip};
    p.wrapMode = mode;
    o.setActive(true);  // plays automatically
    return p;
  }
  // Belongs to the player made last; each makePlayer call replaces it.
  AnimTestRecorder* recorder = nullptr;
};

TEST_F(ClipPlayerTest, PlaysItsClipsByNameUntilTheWrapModeEndsThem) {
  struct Case {
    plat::WrapMode mode;
    bool playingAfterASecond;
  };
  for (const Case& c : {Case{plat::WrapMode::Default, false}, Case{plat::WrapMode::Once, false},
                        Case{plat::WrapMode::Loop, true}, Case{plat::WrapMode::ClampForever, true}}) {
    ClipPlayer& p = makePlayer(c.mode);
    EXPECT_TRUE(p.isPlaying("door_knock"));
    // One second is longer than the knock clip, so Default and Once have ended. Loop goes round
    // again, and ClampForever still counts as playing although it holds the last pose.
    frames(10);
    EXPECT_EQ(p.isPlaying(), c.playingAfterASecond);
    // At least one, since a looping clip may pass the event more than once in that second.
    EXPECT_GE(recorder->count("Knocked 3"), 1);
  }
}

TEST_F(ClipPlayerTest, KnowsItsStatesByClipName) {
  ClipPlayer& p = makePlayer(plat::WrapMode::Default);
  // "door_knock" is both the player's own clip and an entry in its list, yet it is named only
  // once.
  EXPECT_EQ(p.stateNames(), (std::vector<std::string>{"door_knock", "door_open"}));
  EXPECT_TRUE(p.play("door_open"));
  EXPECT_EQ(p.playingState(), "door_open");
  // An unknown name returns false and is logged, and the clip that is playing goes on.
  EXPECT_FALSE(p.play("door_shut"));
  EXPECT_TRUE(plat::Log::seen("[engine] ClipPlayer on 'Lights': no clip 'door_shut'"));
  EXPECT_EQ(p.playingState(), "door_open");
}

// Content files with problems, written to a folder of their own.
class AnimFileTest : public plat::testing::EngineTest {
 protected:
  // Also fine when a test wrote nothing: removing a folder that does not exist does no harm.
  ~AnimFileTest() override { std::filesystem::remove_all(dir_); }
  // Creates the folder when needed, replaces a file of the same name and returns the full path,
  // which the expected messages begin with.
  std::string write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir_);
    std::string path = (dir_ / name).string();
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader opens the file.
    std::ofstream(path) << text;
    return path;
  }
  // The process id keeps test runs that go on at the same time out of each other's folder.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("lifesim_anim_" + std::to_string(getpid()));
};

TEST_F(AnimFileTest, ControllerProblemsNameTheFileAndLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;  // after "FILE:"
  };
  const std::string layerHead = "{ \"layers\": [ { \"name\": \"Base\",\n";
  const Case cases[] = {
      {"unknown kind", "{\n  \"parameters\": [ { \"name\": \"open\", \"kind\": \"flaot\" } ],\n  \"layers\": [ {} ] }",
       "2: parameter 'open': unknown kind 'flaot' (did you mean 'float'?"},
      {"unknown key", "{ \"layers\": [ {} ],\n  \"parameter\": [] }", "2: unknown key 'parameter' (did you mean 'parameters'?"},
      {"no layers", "{ \"layers\": [] }", "1: needs at least one layer"},
      {"missing comma", "{ \"layers\": [\n {}\n {} ] }", "3:2: "},
      {"transition to an unknown state",
       layerHead + "  \"states\": [ { \"name\": \"Idle\" } ],\n  \"transitions\": [ { \"from\": \"Idle\",\n    \"to\": \"Idel\", \"exitTime\": 1 } ] } ] }",
       "4: layer 'Base', transition 1: no state 'Idel' in this layer (did you mean 'Idle'?"},
      {"condition that does not fit its parameter",
       "{ \"parameters\": [ { \"name\": \"speed\", \"kind\": \"float\" } ],\n"
           "  \"layers\": [ { \"name\": \"Base\",\n"
           "  \"states\": [ { \"name\": \"Idle\" } ],\n  \"transitions\": [ { \"from\": \"*\", \"to\": \"Idle\",\n"
           "    \"conditions\": [ { \"parameter\": \"speed\", \"mode\": \"if\" } ] } ] } ] }",
       "5: layer 'Base', transition 1: 'speed' is a float parameter: use \"greater\", \"less\", \"equals\" or \"notEqual\""},
      {"transition without a way to be taken",
       layerHead + "  \"states\": [ { \"name\": \"Idle\" } ],\n  \"transitions\": [\n { \"from\": \"*\", \"to\": \"Idle\" } ] } ] }",
       "4: layer 'Base', transition 1: a transition needs \"conditions\" or an \"exitTime\""},
      {"missing clip", layerHead + "  \"states\": [ { \"name\": \"Idle\",\n \"clip\": \"anim/nowhere.clip.json\" } ] } ] }",
       "3: layer 'Base', state 'Idle': clip file 'anim/nowhere.clip.json' not found"},
      {"unknown default state", layerHead + "  \"default\": \"Run\" } ] }", "2: layer 'Base': no state 'Run'"},
      {"negative speed",
       layerHead + "  \"states\": [ { \"name\": \"Idle\", \"speed\": -1 } ] } ] }",
       "2: layer 'Base', state 'Idle': \"speed\" must be 0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = write("bad.controller.json", c.text);
    plat::AnimatorController controller;
    std::vector<plat::LoadIssue> issues;
    EXPECT_FALSE(plat::loadAnimatorController(file, controller, issues));
    ASSERT_FALSE(issues.empty());
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix. Only the first problem is compared; others may follow it.
    EXPECT_EQ(issues[0].text().rfind(file + ":" + c.expected, 0), 0u) << issues[0].text();
  }
}

TEST_F(AnimFileTest, ClipProblemsNameTheFileAndLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"unknown property", "{ \"length\": 1, \"curves\": [\n { \"property\": \"localPosition.X\", \"keys\": [[0, 1]] } ] }",
       "2: curve 1: unknown property 'localPosition.X' (did you mean 'localPosition.x'?"},
      {"keys out of order", "{ \"length\": 1, \"curves\": [ { \"property\": \"localScale.y\",\n \"keys\": [[0.5, 1],\n [0.2, 2]] } ] }",
       "3: curve 1: keys must be in increasing time"},
      {"active key that is a number", "{ \"length\": 1, \"curves\": [ { \"property\": \"active\",\n \"keys\": [[0, 1]] } ] }",
       "2: curve 1: an active key's value is true or false, found 1"},
      {"event after the end", "{ \"length\": 1,\n \"events\": [ { \"time\": 2, \"op\": \"Kick\" } ] }",
       "2: event 1: time 2 is outside the clip"},
      {"no length", "{ \"loop\": true }", "1: needs \"length\" (a number)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = write("bad.clip.json", c.text);
    plat::AnimClip clip;
    std::vector<plat::LoadIssue> issues;
    EXPECT_FALSE(plat::loadAnimClip(file, clip, issues));
    ASSERT_FALSE(issues.empty());
    EXPECT_EQ(issues[0].text().rfind(file + ":" + c.expected, 0), 0u) << issues[0].text();
  }
}

TEST_F(AnimFileTest, AnAnimatorWithABrokenControllerLogsItAndStandsStill) {
  // The second line gives "states" a number where a list belongs. The layer has no name, so the
  // message calls it by its index, "Layer 0".
  std::string file = write("broken.controller.json", "{ \"layers\": [\n { \"states\": 3 } ] }");
  SceneObject& o = world().createObject("Cat");
  Animator& a = o.add<Animator>();
  a.setController(plat::Asset<plat::AnimatorController>(file));
  // With no usable controller there are no layers, and playing a state or running frames must
  // still be harmless.
  a.play("Idle");
  frames(2);
  EXPECT_TRUE(plat::Log::seen("[engine] " + file + ":2: layer 'Layer 0': \"states\" is a list [...], found a number"));
  EXPECT_EQ(a.layerCount(), 0);
}

TEST_F(AnimatorTest, ScriptsReadStatesParametersAndTransitions) {
  plat::ScriptRunner script(engine, 10);
  // The first three lines pass; setting the controller to its own file only starts the door over.
  // The last line is meant to stop the script with exit code 2, so that a misspelt parameter is
  // not taken for a failed comparison.
  ASSERT_TRUE(script.load(R"(expect animator Door state == Closed
expect animator Door param door == 0
set Door Animator.controller "anim/door.controller.json"
expect animator Door param nothing == 1
)",
                          "anim.play"))
      << script.result().reason;
  while (script.step()) {
  }
  // The last line names a parameter the controller lacks.
  EXPECT_EQ(script.result().exitCode, 2) << script.result().reason;
  EXPECT_NE(script.result().reason.find("has no parameter 'nothing'"), std::string::npos) << script.result().reason;

  // Set before the second script, whose opening frame then takes the transition. The fade lasts
  // 0.2 s, so it is still running when the next line checks for it. "Open" follows after about a
  // second, well within the limit of 3.
  anim.setBool("open", true);
  plat::ScriptRunner opening(engine, 10);
  ASSERT_TRUE(opening.load(R"(wait 1 frames
expect animator Door transition
expect animator Door param open == true
wait until animator Door state == Open within 3
expect animator Door state 5 != Closed
)",
                           "anim.play"))
      << opening.result().reason;
  // Each step does part of the script; the result is read only once step returns false.
  while (opening.step()) {
  }
  EXPECT_EQ(opening.result().exitCode, 0) << opening.result().reason;
}

}  // namespace

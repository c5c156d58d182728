// Playthrough scripts: reading them, what each command does, expectations
// holding and failing with their reasons, and the headless runner's exit
// codes.
#include "platform/runner/runner.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/content.h"
#include "platform/core/type_info.h"
#include "platform/engine_fixture.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/runner/script_commands.h"
#include "platform/runner/script_statics.h"
#include "platform/scene/transform.h"
#include "platform/time/datetime.h"
#include "platform/time/random.h"

namespace plat {

// The component the scripts act on. Its fields cover the kinds of value a script can write or
// compare: whole number, fraction, text, vector and reference. Its operations cover no argument, a
// number, a text and an object, and CountLater adds a sequence.
class RunnerTestCounter : public Component {
  PLAT_COMPONENT(RunnerTestCounter)
 public:
  int count = 0;
  // Zero leaves count alone however many frames run, so tests can compare it exactly. A test that
  // wants a value that moves with time sets this to 1.
  int perFrame = 0;
  // The float nearest 0.1 is not the double 0.1. The case "speed == 0.1" in the expectations table
  // therefore holds only if the comparison allows for float rounding.
  float speed = 0.1f;
  std::string label = "main";
  Vec3 offset;
  Ref<SceneObject> target;

  void onFrame() override { count += perFrame; }
  // The log line carries the label and the total after adding. Scripts look for it word for word:
  // with label "two words" and a count going from 0 to 2 it reads "counter two words at 2".
  void Add(int n) {
    count += n;
    Log::write("counter " + label + " at " + std::to_string(count));
  }
  void Reset() { count = 0; }
  void SetLabel(std::string text) { label = std::move(text); }
  void Follow(SceneObject* o) { target = o; }
  // At the script's 60 frames a second the half second is 30 frames, so a script can look at count
  // shortly before and shortly after that point.
  Sequence CountLater() {
    co_await seconds(0.5f);
    ++count;
  }
};
// The strings here are the names scripts use. The order of the fields matters too: the reading
// error for a misspelt field lists them as registered, after the built-in "enabled", so adding,
// renaming or moving one changes the text expected in the table of bad lines.
PLAT_REGISTER(RunnerTestCounter, r) {
  r.field("count", &RunnerTestCounter::count);
  r.field("perFrame", &RunnerTestCounter::perFrame);
  r.field("speed", &RunnerTestCounter::speed);
  r.field("label", &RunnerTestCounter::label);
  r.field("offset", &RunnerTestCounter::offset);
  r.field("target", &RunnerTestCounter::target);
  r.op("Add", &RunnerTestCounter::Add);
  r.op("Reset", &RunnerTestCounter::Reset);
  r.op("SetLabel", &RunnerTestCounter::SetLabel);
  r.op("Follow", &RunnerTestCounter::Follow);
  r.sequence("CountLater", &RunnerTestCounter::CountLater);
}

// What the game sees of the A key, one entry per frame ("HD-": held, down).
class RunnerTestKeyWatcher : public Component {
  PLAT_COMPONENT(RunnerTestKeyWatcher)
 public:
  std::vector<std::string> frames;
  // Records the three key states once per frame, in the order held, down, up. A key pressed this
  // frame gives "HD-", one still held gives "H--", and one released this frame gives "--U".
  void onFrame() override {
    frames.push_back(std::string(Input::keyHeld(Key::A) ? "H" : "-") + (Input::keyDown(Key::A) ? "D" : "-") +
                     (Input::keyUp(Key::A) ? "U" : "-"));
  }
};
PLAT_REGISTER(RunnerTestKeyWatcher, r) {}

namespace {

// Root (RunnerTestCounter, target Lamp)
//   Door (inactive)
//     Knob
//   Lamp at (1, 2, 3)
class RunnerScriptTest : public testing::EngineTest {
 protected:
  // Door is created before Lamp, and error texts list the children in that order ("valid: Door,
  // Lamp"). Only Door itself is switched off; Knob stays on but counts as inactive through its
  // parent, which the expectations on Root/Door/Knob depend on.
  RunnerScriptTest() {
    SceneObject& root = world().createObject("Root");
    counter = &root.add<RunnerTestCounter>();
    SceneObject& door = world().createObject("Door", &root);
    world().createObject("Knob", &door);
    door.setActive(false);
    lamp = &world().createObject("Lamp", &root);
    lamp->transform().setPosition({1, 2, 3});
    counter->target = lamp;
    InputModule::ensure(engine);
  }
  // A script's "clock set" changes the clock that WallClock::now() reads for the whole process, so
  // the system clock is put back for the tests that follow.
  ~RunnerScriptTest() override { WallClock::useSystem(); }

  // Each call makes a new runner over the same engine, so the scene, its counters and the log
  // carry over from one call to the next within a test. A script that cannot be read returns its
  // error at once and leaves framesRun as the previous call set it.
  RunResult run(std::string_view script, int64_t maxFrames = -1) {
    ScriptRunner runner(engine);
    if (!runner.load(script, "t.play")) return runner.result();
    RunResult result = runner.run(maxFrames);
    framesRun = runner.framesRun();
    return result;
  }

  // Both pointers are borrowed from the world, which holds the objects; the tests move and change
  // them but do not destroy them.
  RunnerTestCounter* counter;
  SceneObject* lamp;
  uint64_t framesRun = 0;
};

// One script with the result it should give. How strictly the reason is compared depends on the
// test: the table of bad lines looks for it anywhere in the text, and the expectations table skips
// the check when it is empty.
struct Case {
  const char* script;
  int exitCode;
  const char* reason;  // exactly, or (for reading errors) what the reason ends with
};

TEST_F(RunnerScriptTest, ReadsGoodLinesAndNamesTheFirstBadOne) {
  // These need to be readable, not to hold. "expect static Anything.at" loads although no such
  // static exists, because statics and object paths are looked up when the line runs. Component
  // and member names, by contrast, are checked while reading.
  const char* good[] = {
      "",
      "   # a comment",
      "wait 1.5  # a trailing comment",
      "wait 10 frames",
      "wait until active Root within 2",
      "wait until field Root RunnerTestCounter.offset ~= [0, 0, 0]",
      "key tap space",
      "key down LeftShift",
      "axis Horizontal -0.5",
      "activate \"Root/Door\"",
      "teleport Root/Lamp 0 1.5 -2",
      "move Root/Lamp 1 0 0 over 0.25",
      "call Root RunnerTestCounter.Add 2",
      "call Root RunnerTestCounter.SetLabel two words",
      "call Root RunnerTestCounter.Follow Root/Lamp",
      "call Root RunnerTestCounter.CountLater",
      "set Root RunnerTestCounter.label \"two words\"",
      "set Root RunnerTestCounter.offset [1, 2, 3]",
      "timescale 0",
      "clock set 2027-01-02T10:00:00.0000000+01:00",
      "clock advance -1.5h",
      "pref set int coins -3",
      "pref set string name Ada Lovelace",
      "expect field Root RunnerTestCounter.count == 3",
      "expect log prefix \"counter\"",
      "expect static Anything.at == {\"a\": [1, \"b\"]}",
  };
  for (const char* line : good) {
    ScriptRunner runner(engine);
    EXPECT_TRUE(runner.load(std::string("# header\n") + line, "t.play")) << line << "\n" << runner.result().reason;
  }

  // Faults that can be told without a scene: words, counts of words, number ranges, and component
  // and member names from the registry. Two need a closer look: 1e20 is whole but too large for an
  // int, and 3000000000 is above the 32-bit maximum of 2147483647. Columns count from 1, so the
  // quote after the 11 characters of "expect log " is at column 12.
  const Case bad[] = {
      {"jump 3", 2, "t.play:2: unknown command 'jump' (valid: activate, axis, call, "},
      {"wiat 1", 2, "unknown command 'wiat' (did you mean 'wait'? valid: activate, "},
      {"wait", 2, "usage: wait SECONDS | wait N frames | wait until EXPECTATION [within SECONDS]"},
      {"wait soon", 2, "the seconds must be a number, not 'soon'"},
      {"wait -1", 2, "cannot wait a negative time"},
      {"wait 1.5 frames", 2, "a frame count is a whole number of 0 or more"},
      {"wait 3 seconds", 2, "usage: wait SECONDS | wait N frames | wait until EXPECTATION [within SECONDS]"},
      {"wait until active Root within soon", 2, "the seconds after 'within' must be a number, not 'soon'"},
      {"wait until", 2, "expect what? (valid: active, "},
      {"key down f13", 2, "unknown key 'f13' ("},
      {"key press a", 2, "key takes down, up or tap, not 'press'"},
      {"axis Horizontal 2", 2, "an axis value lies in -1..1"},
      {"teleport Root 1 2", 2, "usage: teleport PATH X Y Z"},
      {"move Root 1 2 3 during 2", 2, "usage: move PATH DX DY DZ [over SECONDS]"},
      {"set Root RunnerTestCountr.count 1", 2,
       "unknown component 'RunnerTestCountr' (did you mean 'RunnerTestCounter'?"},
      {"set Root RunnerTestCounter.cont 1", 2,
       "RunnerTestCounter has no field 'cont' (did you mean 'count'? valid: "
       "enabled, count, perFrame, speed, label, offset, target)"},
      {"set Root count 1", 2, "expected Component.member, not 'count'"},
      {"set Root RunnerTestCounter.count [1,", 2, "cannot read the value [1,"},
      {"call Root RunnerTestCounter.Add", 2, "RunnerTestCounter.Add takes an argument (int)"},
      {"call Root RunnerTestCounter.Add 1.5", 2, "the argument is a whole number, not 1.5"},
      {"call Root RunnerTestCounter.Add 1e20", 2, "the argument is a whole number, not 1e20"},
      {"call Root RunnerTestCounter.Reset now", 2, "RunnerTestCounter.Reset takes no argument"},
      {"call Root RunnerTestCounter.Explode", 2, "RunnerTestCounter has no operation 'Explode'"},
      {"clock set tomorrow", 2, "cannot read the time 'tomorrow' (write it as 2027-01-02T10:00:00.0000000+01:00)"},
      {"clock advance 3w", 2, "expected a duration such as 25h, 30m, 10s or 2d, not '3w'"},
      {"clock stop", 2, "usage: clock set 2027-01-02T10:00:00.0000000+01:00 | clock advance 25h"},
      {"pref set int coins 1.5", 2, "an int preference is a whole number in 32 bits, not 1.5"},
      {"pref set int coins 3000000000", 2, "an int preference is a whole number in 32 bits, not 3000000000"},
      {"pref set bool sound 1", 2, "usage: pref set int|float|string KEY VALUE"},
      {"expect", 2, "expect what?"},
      {"expect colour Root", 2, "unknown expectation 'colour'"},
      {"expect active", 2, "usage: expect active PATH"},
      {"expect field Root RunnerTestCounter.count = 3", 2, "expected ==, !=, ~=, < or >, not '='"},
      {"expect field Root RunnerTestCounter.count < low", 2, "< compares numbers; \"low\" is not one"},
      {"expect field Root RunnerTestCounter.label ~= \"x\"", 2,
       "~= compares numbers or lists of numbers; \"x\" is neither"},
      {"expect log \"open", 2, "the quote opened at column 12 is not closed"},
  };
  for (const Case& c : bad) {
    ScriptRunner runner(engine);
    EXPECT_FALSE(runner.load(std::string("# header\n") + c.script, "t.play")) << c.script;
    const RunResult& r = runner.result();
    EXPECT_EQ(r.exitCode, 2) << c.script;
    // The word "script" in front marks a fault in the script itself. A failed expectation starts
    // directly with the file name, as in "t.play:1: expected".
    EXPECT_TRUE(r.reason.starts_with("script t.play:2: ")) << r.reason;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.script << "\n  reason: " << r.reason;
    // A failed load must leave the runner with nothing to do, so that a caller who steps anyway
    // does not run the lines before the bad one.
    EXPECT_FALSE(runner.step()) << "nothing runs after a bad line";
  }
}

TEST_F(RunnerScriptTest, ExpectationsHoldOrFailWithWhatWasFound) {
  // This must be the last line logged before the cases run, since one of them expects the reason
  // to quote it as the last line.
  Log::write("door opened");
  // Statics are found by name in a registry shared by the whole process, so the name is removed
  // again at the end. The loop below uses EXPECT and not ASSERT, which lets a failed case still
  // reach that removal.
  ScriptStatics::add("RunnerTestCounter.instance", [] { return Node::string("Root"); });
  // Exit code 1 means the question was answered and the answer was wrong; 2 means it could not be
  // asked. So "exists Root/Lamb" gives 1, while "active Root/Lamb" gives 2 because there is no
  // object to look at. For ~= the table fixes the tolerance between two points: 2.0009 against 2
  // holds and 2.002 does not. Lists of different length differ, and a log text without "prefix"
  // must match the whole line.
  const Case cases[] = {
      {"expect active Root", 0, "t.play: passed after 0 frames"},
      {"expect active Root/Door", 1, "t.play:1: expected 'Root/Door' active, found inactive"},
      {"expect inactive Root/Door/Knob", 0, ""},
      {"expect active Root/Door/Knob", 1,
       "t.play:1: expected 'Root/Door/Knob' active, found inactive ('Root/Door' is inactive)"},
      {"expect inactive Root/Lamp", 1, "t.play:1: expected 'Root/Lamp' inactive, found active"},
      {"expect active Root/Lamb", 2,
       "script t.play:1: no object at 'Root/Lamb': none named 'Lamb' under 'Root' (did you mean 'Lamp'? valid: Door, "
       "Lamp)"},
      {"expect exists Root/Door/Knob", 0, ""},
      {"expect exists Root/Lamb", 1,
       "t.play:1: expected an object at 'Root/Lamb', found no object at 'Root/Lamb': none named 'Lamb' under 'Root' "
       "(did you mean 'Lamp'? valid: Door, Lamp)"},
      {"expect missing Root/Lamb", 0, ""},
      {"expect missing Root/Door", 1, "t.play:1: expected no object at 'Root/Door', found one (inactive)"},
      {"expect field Root RunnerTestCounter.label == main", 0, ""},
      {"expect field Root RunnerTestCounter.label == \"main\"", 0, ""},
      {"expect field Root RunnerTestCounter.label != main", 1,
       "t.play:1: expected 'Root' RunnerTestCounter.label != \"main\", found \"main\""},
      {"expect field Root RunnerTestCounter.count == 1", 1,
       "t.play:1: expected 'Root' RunnerTestCounter.count == 1, found 0"},
      {"expect field Root RunnerTestCounter.speed == 0.1", 0, ""},
      {"expect field Root RunnerTestCounter.count < 1", 0, ""},
      {"expect field Root RunnerTestCounter.count > 0", 1,
       "t.play:1: expected 'Root' RunnerTestCounter.count > 0, found 0"},
      {"expect field Root RunnerTestCounter.target == Root/Lamp", 0, ""},
      {"expect field Root/Lamp Transform.position ~= [1, 2.0009, 3]", 0, ""},
      {"expect field Root/Lamp Transform.position ~= [1, 2.002, 3]", 1,
       "t.play:1: expected 'Root/Lamp' Transform.position ~= [1,2.002,3], found [1,2,3]"},
      {"expect field Root/Lamp Transform.position ~= [1, 2]", 1,
       "t.play:1: expected 'Root/Lamp' Transform.position ~= [1,2], found [1,2,3]"},
      {"expect field Root RunnerTestCounter.label < 3", 2,
       "script t.play:1: < compares numbers; RunnerTestCounter.label holds \"main\""},
      {"expect field Root/Lamp RunnerTestCounter.count == 0", 2,
       "script t.play:1: 'Root/Lamp' has no RunnerTestCounter (it has Transform)"},
      {"expect timescale 1", 0, ""},
      {"expect timescale 0", 1, "t.play:1: expected timescale 0, found timescale 1"},
      {"expect scene Main", 1, "t.play:1: expected scene 'Main', found no scene"},
      {"expect pref coins == 0", 0, ""},
      {"expect pref name == \"\"", 0, ""},
      {"expect pref coins == 2", 1, "t.play:1: expected pref coins == 2, found 0 (not set)"},
      {"expect log \"door opened\"", 0, ""},
      {"expect log door opened", 0, ""},
      {"expect log door", 1, "t.play:1: expected a log line \"door\", found none (the last line is \"door opened\")"},
      {"expect log prefix door", 0, ""},
      {"expect nolog door", 0, ""},
      {"expect nolog \"door opened\"", 1, "t.play:1: expected no log line \"door opened\", found \"door opened\""},
      {"expect nolog prefix do", 1, "t.play:1: expected no log line starting \"do\", found \"door opened\""},
      {"expect static RunnerTestCounter.instance == Root", 0, ""},
      {"expect static RunnerTestCounter.instance == Root/Lamp", 1,
       "t.play:1: expected RunnerTestCounter.instance == \"Root/Lamp\", found \"Root\""},
      {"expect static RunnerTestCounter.instanse == Root", 2,
       "script t.play:1: no static is exposed as 'RunnerTestCounter.instanse' (did you mean "
       "'RunnerTestCounter.instance'? valid: "},
  };
  for (const Case& c : cases) {
    // The cases share one scene and can stand in any order, because expectations only read it and
    // none of them runs a frame.
    RunResult r = run(c.script);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.script << "\n  reason: " << r.reason;
    if (*c.reason) {
      // Lists of valid names grow as services add their own: those are matched up to the list.
      std::string_view want = c.reason;
      if (want.ends_with("valid: ")) EXPECT_TRUE(r.reason.starts_with(want)) << c.script << "\n  reason: " << r.reason;
      else EXPECT_EQ(r.reason, c.reason) << c.script;
    }
  }
  ScriptStatics::remove("RunnerTestCounter.instance");
}

TEST_F(RunnerScriptTest, CommandsChangeTheSceneAsWritten) {
  // The lines build on each other. The teleport puts Lamp at (0, 0, 5) and the move, having no
  // "over", adds (0, 2, 0) at once, giving [0, 2, 5]. SetLabel has to come before Add because the
  // log line contains the label.
  RunResult r = run(R"(
    activate Root/Door
    expect active Root/Door/Knob
    deactivate Root/Lamp
    expect inactive Root/Lamp
    teleport Root/Lamp 0 0 5
    move Root/Lamp 0 2 0
    expect field Root/Lamp Transform.position == [0, 2, 5]
    call Root RunnerTestCounter.SetLabel two words
    call Root RunnerTestCounter.Add 2
    expect log "counter two words at 2"
    call Root RunnerTestCounter.Follow Root/Door/Knob
    expect field Root RunnerTestCounter.target == Root/Door/Knob
    set Root RunnerTestCounter.label "set by a script"
    set Root RunnerTestCounter.offset [1.5, 0, -1]
    set Root RunnerTestCounter.target null
    expect field Root RunnerTestCounter.offset == [1.5, 0, -1]
    expect field Root RunnerTestCounter.target == null
    pref set int coins 7
    pref set float volume 0.25
    pref set string name "Ada"
    expect pref coins == 7
    expect pref volume ~= 0.25
    expect pref name == Ada
    timescale 0
    expect timescale 0
    clock set 2027-01-02T10:00:00.0000000+01:00
    clock advance 25h
    clock advance 30m
  )");
  ASSERT_EQ(r.exitCode, 0) << r.reason;
  EXPECT_EQ(framesRun, 0u) << "none of these waits for a frame";
  EXPECT_EQ(counter->label, "set by a script");
  EXPECT_EQ(counter->target, nullptr);
  // Read through Prefs and not through the script, to show that "pref set" reaches the store the
  // game itself uses.
  EXPECT_EQ(Prefs::getInt("coins"), 7);
  EXPECT_EQ(Prefs::getString("name"), "Ada");
  EXPECT_EQ(engine.timeScale(), 0);
  // 10:00 on the 2nd plus 25 h is 11:00 on the 3rd, and 30 min more makes 11:30, with the offset
  // kept. The fraction is exactly zero, so a clock that has been set must not run on in real time
  // between commands.
  EXPECT_EQ(WallClock::now().toRoundTrip(), "2027-01-03T11:30:00.0000000+01:00");
}

// These lines read without error, since their components, members and argument counts are right.
// They fail only when run, once the path or the value meets the real scene and field, and they end
// with exit code 2 like reading errors.
TEST_F(RunnerScriptTest, CommandsOnWhatIsNotThereStopTheScript) {
  const Case cases[] = {
      {"activate Root/Nope", 2,
       "script t.play:1: no object at 'Root/Nope': none named 'Nope' under 'Root' (valid: Door, Lamp)"},
      {"teleport Nope 0 0 0", 2, "script t.play:1: no object at 'Nope': none named 'Nope' at the root (valid: Root)"},
      {"call Root/Lamp RunnerTestCounter.Reset", 2,
       "script t.play:1: 'Root/Lamp' has no RunnerTestCounter (it has Transform)"},
      {"call Root RunnerTestCounter.Follow Root/Nope", 2,
       "script t.play:1: no object at 'Root/Nope': none named 'Nope' under 'Root' (valid: Door, Lamp)"},
      {"set Root RunnerTestCounter.count \"many\"", 2,
       "script t.play:1: RunnerTestCounter.count: expected a number, found a text"},
      {"set Root RunnerTestCounter.count 1.5", 2,
       "script t.play:1: RunnerTestCounter.count: expected a whole number in range, found 1.5"},
      {"set Root RunnerTestCounter.target Root/Nope", 2,
       "script t.play:1: RunnerTestCounter.target: no object at 'Root/Nope': none named 'Nope' under 'Root' (valid: "
       "Door, Lamp)"},
      {"set Root RunnerTestCounter.target 12", 2,
       "script t.play:1: RunnerTestCounter.target: a reference is a path (\"Root/Child\") or null, not 12"},
  };
  for (const Case& c : cases) {
    // The second line would fail with a reason of its own about Root/Nothing. Getting the first
    // line's reason back shows that the script stopped there.
    RunResult r = run(std::string(c.script) + "\nexpect active Root/Nothing");
    EXPECT_EQ(r.exitCode, c.exitCode) << c.script << "\n  reason: " << r.reason;
    EXPECT_EQ(r.reason, c.reason) << c.script;
  }
}

// Seconds become frames at 60 a second, rounded up: 1.5 s is 90 frames, and 0.01 s is 0.6 of a
// frame and so takes 1. Time scale 0 does not stretch or stop a wait, so 0.5 s still takes 30
// frames.
TEST_F(RunnerScriptTest, WaitsCountFramesAtTheScriptsRateWhateverTheTimeScale) {
  const struct {
    const char* script;
    uint64_t frames;
  } cases[] = {
      {"wait 1.5", 90},
      {"wait 0.01", 1},
      {"wait 0", 0},
      {"wait 10 frames", 10},
      {"timescale 0\nwait 0.5", 30},
      {"move Root/Lamp 0 3 0 over 0.5", 30},
      {"key tap a\nwait 1 frame", 1},
  };
  for (const auto& c : cases) {
    RunResult r = run(c.script);
    EXPECT_EQ(r.exitCode, 0) << c.script << ": " << r.reason;
    EXPECT_EQ(framesRun, c.frames) << c.script;
  }
  // Lamp starts at y = 2 and only the move case touches it, so 2 + 3 = 5. That case comes after
  // the one with "timescale 0" and the test does not set the scale back in between.
  EXPECT_FLOAT_EQ(lamp->transform().position().y, 5) << "moved by 3 in shares over the frames";
}

TEST_F(RunnerScriptTest, MoveOverTimeSharesTheDistanceOverItsFrames) {
  ScriptRunner runner(engine);
  ASSERT_TRUE(runner.load("move Root/Lamp 0 0 4 over 0.05", "t.play"));  // 3 frames
  std::vector<float> z;
  while (runner.step()) z.push_back(lamp->transform().position().z);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_NEAR(z[0], 3 + 4.0f / 3, 1e-5);
  EXPECT_NEAR(z[1], 3 + 8.0f / 3, 1e-5);
  // Compared more strictly than the steps before it: a move has to end on its target, without the
  // rounding of added shares showing.
  EXPECT_FLOAT_EQ(z[2], 7);
}

TEST_F(RunnerScriptTest, WaitUntilEndsAsSoonAsItHoldsOrFailsAtItsTimeLimit) {
  // With count going up by 1 a frame, frames can be read off its value. "> 9" first holds at 10,
  // after 10 frames, and the expectation on the next line still sees 10, so no extra frame runs
  // between the two.
  counter->perFrame = 1;
  RunResult r = run(
      "wait until field Root RunnerTestCounter.count > 9 within 1\nexpect field Root RunnerTestCounter.count == 10");
  EXPECT_EQ(r.exitCode, 0) << r.reason;
  EXPECT_EQ(framesRun, 10u);

  // Count carries on from 10 in the same scene. The limit of 0.5 s is 30 frames, which gives the
  // 40 in the reason.
  r = run("wait until field Root RunnerTestCounter.count > 1000 within 0.5");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.reason, "t.play:1: expected 'Root' RunnerTestCounter.count > 1000 within 0.5 s, found 40");
  EXPECT_EQ(framesRun, 30u);

  // Without "within" the limit is 10 s, or 600 frames.
  r = run("wait until active Root/Door");
  EXPECT_EQ(r.reason, "t.play:1: expected 'Root/Door' active within 10 s, found inactive");
  EXPECT_EQ(framesRun, 600u);

  r = run("wait until field Root RunnerTestCounter.label > 1 within 1");
  EXPECT_EQ(r.exitCode, 2) << "a wrong kind of value is no reason to wait";
  EXPECT_EQ(framesRun, 0u);
}

// Stepping by hand lets the test change the scene between frames. While a wait does not hold, each
// step runs one frame and returns true.
TEST_F(RunnerScriptTest, WaitUntilWaitsForAnObjectThatIsNotThereYet) {
  ScriptRunner runner(engine);
  ASSERT_TRUE(runner.load("wait until exists Root/Later within 1\nwait until active Root/Later within 1", "t.play"));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(runner.step());
  // Putting the object under Door first shows that the whole path has to match and not just the
  // name. Door is inactive too, so the second wait can only hold after the move to Root.
  SceneObject& later = world().createObject("Later", counter->object().childByName("Door"));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(runner.step()) << "Root/Door/Later is not Root/Later";
  world().reparent(later, &counter->object());
  // Both waits hold on the same step, so the script ends without another frame and the total stays
  // at 5 + 5 = 10.
  EXPECT_FALSE(runner.step());
  EXPECT_EQ(runner.result().exitCode, 0) << runner.result().reason;
  EXPECT_EQ(runner.framesRun(), 10u);

  // The same runner can load another script once the first has ended. In a wait, a missing object
  // counts as "not yet": the reason is that of an expectation that ran out of time, without the
  // word "script", whereas a plain "expect active" on a missing object is an error.
  ASSERT_TRUE(runner.load("wait until active Root/Never within 0.1", "t.play"));
  EXPECT_EQ(runner.run().reason,
            "t.play:1: expected 'Root/Never' active within 0.1 s, found no object at 'Root/Never': none named 'Never' "
            "under 'Root' (valid: Door, Lamp, Later)");
}

// The six waited frames give the six entries. A tap is down for one frame, released in the next
// and then gone; "key down" stays held until "key up". The list is compared before the axis script
// runs, because that script's frame adds another entry.
TEST_F(RunnerScriptTest, KeysReachTheGameInTheFramesAfterTheCommand) {
  auto& watcher = counter->object().add<RunnerTestKeyWatcher>();
  RunResult r = run("key tap a\nwait 3 frames\nkey down a\nwait 2 frames\nkey up a\nwait 1 frame");
  ASSERT_EQ(r.exitCode, 0) << r.reason;
  EXPECT_EQ(watcher.frames, (std::vector<std::string>{"HD-", "--U", "---", "HD-", "H--", "--U"}));

  run("axis Horizontal 0.5\nwait 1 frame");
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 0.5f);
}

// The sequence resumes after 30 frames. The first wait ends at frame 27, with count still 0, and
// the second adds 6 frames and ends at 33, with count at 1.
TEST_F(RunnerScriptTest, CallStartsSequencesByName) {
  RunResult r =
      run("call Root RunnerTestCounter.CountLater\nwait 0.45\nexpect field Root RunnerTestCounter.count == 0\n"
          "wait 0.1\nexpect field Root RunnerTestCounter.count == 1");
  EXPECT_EQ(r.exitCode, 0) << r.reason;
}

// A command has two stages. The outer function runs while the script is read: it checks the words
// and returns the step. The step runs when the script gets to that line, with a context for
// finding objects. An expectation is split the same way, with a text that describes it and a test
// that can be repeated, which is why it also works in "wait until".
TEST_F(RunnerScriptTest, OtherModulesAddCommandsAndExpectations) {
  std::vector<std::string> clicked;
  ScriptCommands::add("runnertestclick", [&clicked](ScriptArgs& args) -> ScriptStep {
    if (!args.wantCount(1, 1, "runnertestclick PATH")) return {};
    // The path is copied into the step, which runs after the reading is over, while clicked is
    // held by reference and must outlive each script that uses the command.
    return [&clicked, path = args.word(0)](ScriptContext& ctx) {
      if (!ctx.find(path)) return StepResult::error(ctx.missing(path));
      clicked.push_back(path);
      return StepResult::done();
    };
  });
  ScriptExpectations::add("runnertestclicked", [&clicked](ScriptArgs& args) -> Check {
    if (!args.wantCount(1, 1, "expect runnertestclicked N")) return {};
    size_t want = std::stoul(args.word(0));
    return {std::to_string(want) + " clicks", [&clicked, want](ScriptContext&) {
              return clicked.size() == want ? Outcome::holds() : Outcome::differs(std::to_string(clicked.size()));
            }};
  });
  EXPECT_EQ(run("runnertestclick Root/Lamp\nexpect runnertestclicked 1\nwait until runnertestclicked 1").exitCode, 0);
  // The list keeps the click of the previous run, so this one makes it 2. The reason joins the
  // expectation's own text, "1 clicks", with what its test found.
  EXPECT_EQ(run("runnertestclick Root/Lamp\nexpect runnertestclicked 1").reason,
            "t.play:2: expected 1 clicks, found 2");
  EXPECT_EQ(run("runnertestclick").reason, "script t.play:1: usage: runnertestclick PATH");
  // The registered functions refer to the local list, so they have to go before the test returns.
  // After that the name is unknown again, and a script that uses it fails with 2.
  ScriptCommands::remove("runnertestclick");
  ScriptExpectations::remove("runnertestclicked");
  EXPECT_EQ(run("runnertestclick Root").exitCode, 2);
}

// Lines that hold are reported as well as the one that fails. The wait holds at its first test, so
// it gives a single line like a plain expectation. The failing line has the same text as a reason,
// with "fails:" in front.
TEST_F(RunnerScriptTest, TraceReportsEachExpectationAsItIsTested) {
  std::vector<std::string> trace;
  ScriptRunner runner(engine);
  runner.setTrace([&trace](const std::string& line) { trace.push_back(line); });
  ASSERT_TRUE(runner.load("expect active Root\nwait until exists Root/Lamp\nexpect active Root/Door", "t.play"));
  EXPECT_EQ(runner.run().exitCode, 1);
  EXPECT_EQ(trace,
            (std::vector<std::string>{"t.play:1: holds: 'Root' active", "t.play:2: holds: an object at 'Root/Lamp'",
                                      "t.play:3: fails: expected 'Root/Door' active, found inactive"}));
}

TEST_F(RunnerScriptTest, AFrameLimitEndsAScriptThatRunsTooLong) {
  RunResult r = run("wait 1\nexpect active Root", 20);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.reason, "t.play:1: the script did not finish within 20 frames");
  EXPECT_EQ(run("wait 20 frames\nexpect active Root", 20).exitCode, 0) << "ending right at the limit is in time";
}

// The arguments start with the first option, without a program name. Values may follow in the next
// argument or after "=", and --map may be repeated, with the pairs kept in the order given. An
// option left out keeps its default, as the -1 in frames shows.
TEST(RunnerArgs, ReadTheCommandLine) {
  const char* argv[] = {"--scene-file", "scenes/a.json",
                        "--script",     "a.play",
                        "--prefs",      "/tmp/p",
                        "--fps=30",     "--seed",
                        "42",           "--seconds",
                        "2.5",          "--trace",
                        "--map",        "Main=scenes/main.json",
                        "--map",        "Menu=scenes/menu.json",
                        "--content",    "/c"};
  RunOptions o;
  std::string error;
  ASSERT_TRUE(parseRunArgs(static_cast<int>(std::size(argv)), argv, o, error)) << error;
  EXPECT_EQ(o.sceneFile, "scenes/a.json");
  EXPECT_EQ(o.script, "a.play");
  EXPECT_EQ(o.prefs, "/tmp/p");
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.frames, -1);
  EXPECT_TRUE(o.trace);
  EXPECT_EQ(o.maps, (std::vector<std::pair<std::string, std::string>>{{"Main", "scenes/main.json"},
                                                                      {"Menu", "scenes/menu.json"}}));
  EXPECT_EQ(o.content, "/c");

  // Most rows start with a valid "--scene A", so the option after it is the only fault. Messages
  // are compared by their beginning, because the one for an unknown option goes on with a list of
  // the valid ones.
  const struct {
    std::vector<const char*> args;
    const char* error;
  } bad[] = {
      {{}, "give one of --scene NAME and --scene-file FILE"},
      {{"--scene", "A", "--scene-file", "a.json"}, "give one of --scene NAME and --scene-file FILE"},
      {{"--scene"}, "--scene needs a value"},
      {{"--scene", "A", "--fps", "2"}, "--fps takes a whole number from 3 to 1000, not '2'"},
      {{"--scene", "A", "--fps", "sixty"}, "--fps takes a whole number from 3 to 1000, not 'sixty'"},
      {{"--scene", "A", "--seed", "-1"}, "--seed takes a whole number of 0 or more, not '-1'"},
      {{"--scene", "A", "--frames", "10", "--seconds", "1"}, "give --frames or --seconds, not both"},
      {{"--scene", "A", "--seconds", "-1"}, "--seconds takes a number of 0 or more, not '-1'"},
      {{"--scene", "A", "--map", "Main"}, "--map takes NAME=FILE, not 'Main'"},
      {{"--scene", "A", "--trace=yes"}, "--trace takes no value"},
      {{"--scene", "A", "--scipt", "a.play"}, "unknown option '--scipt' (did you mean '--script'?"},
      {{"--scene", "A", "extra"}, "unexpected argument 'extra'"},
  };
  for (const auto& c : bad) {
    const std::vector<const char*>& args = c.args;
    RunOptions options;
    std::string message;
    EXPECT_FALSE(parseRunArgs(static_cast<int>(args.size()), args.data(), options, message)) << c.error;
    EXPECT_TRUE(message.starts_with(c.error)) << message;
  }
}

// Scene files, the scene list and a preferences file in a folder of their own.
class RunnerHeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the name must be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/lifesim-runner-test-XXXXXX";
    dir_ = mkdtemp(name);
    write("main.json", R"({"objects": [
      {"name": "Root", "components": [{"type": "RunnerTestCounter", "count": 2, "label": "file"}],
       "children": [{"name": "Door", "active": false}]}
    ]})");
    write("scenes.json", R"({"launch": "Main", "scenes": {"Main": "main.json"}})");
  }
  void TearDown() override {
    // Only the seed test adds this static, but removing it here also covers a test that an
    // assertion ends early.
    ScriptStatics::remove("RunnerTest.roll");
    std::filesystem::remove_all(dir_);
  }

  std::string write(const std::string& file, const std::string& text) {
    std::string path = dir_ + "/" + file;
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the path is returned and the runner opens the file.
    std::ofstream(path) << text;
    return path;
  }
  // A run of `script` over main.json, with the folder as the content root
  // unless `o` names another.
  RunResult play(const std::string& script, RunOptions o = {}) {
    // main.json stands in only when the test names no scene either way, because giving both would
    // not be a valid choice. The options are taken by value, so these defaults do not leak back
    // into the caller's copy.
    if (o.scene.empty() && o.sceneFile.empty()) o.sceneFile = "main.json";
    if (o.content.empty()) o.content = dir_;
    o.script = write("t.play", script);
    return runHeadless(o);
  }
  std::string scriptPath() const { return dir_ + "/t.play"; }

  std::string dir_;
};

TEST_F(RunnerHeadlessTest, ExitCodesTellPassFailAndErrorApart) {
  std::string before = Content::root();
  // A scene loaded by file goes by the file's name without its extension, "main". Loaded through
  // the scene list it goes by the name in the list, "Main", as the run by name below expects.
  RunResult r = play("expect field Root RunnerTestCounter.label == file\nexpect scene main\nexpect inactive Root/Door");
  EXPECT_EQ(r.exitCode, 0) << r.reason;
  EXPECT_EQ(Content::root(), before) << "the content root is put back";

  r = play("wait 2 frames\nexpect field Root RunnerTestCounter.count == 3");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.reason, scriptPath() + ":2: expected 'Root' RunnerTestCounter.count == 3, found 2");

  r = play("expect active Root\nexpect sky blue");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.reason.starts_with("script " + scriptPath() + ":2: unknown expectation 'sky'")) << r.reason;

  // By name from the scene list, with the content root relative to the working folder.
  RunOptions byName;
  byName.scene = "Main";
  std::filesystem::path cwd = std::filesystem::current_path();
  // The working folder belongs to the whole process. It is moved to the parent of the test folder
  // so that the bare folder name resolves, and put back before the result is checked. The script
  // still opens because its path is absolute.
  std::filesystem::current_path(std::filesystem::path(dir_).parent_path());
  byName.content = std::filesystem::path(dir_).filename().string();
  r = play("expect scene Main\nexpect field Root RunnerTestCounter.count == 2", byName);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(r.exitCode, 0) << r.reason;

  // "Other" is not in scenes.json, so the name can only come from the map, whose file is found
  // under the content root.
  RunOptions mapped;
  mapped.scene = "Other";
  mapped.maps = {{"Other", "main.json"}};
  EXPECT_EQ(play("expect scene Other", mapped).exitCode, 0);

  RunOptions unknown;
  unknown.scene = "Nowhere";
  r = play("", unknown);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.reason, "scene 'Nowhere' is neither in " + dir_ + "/scenes.json nor given by --map");

  RunOptions missingFile;
  missingFile.sceneFile = "absent.json";
  r = play("", missingFile);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.reason.starts_with("scene file absent.json could not be loaded: ")) << r.reason;

  // The misspelt component makes the scene fail while loading. The reason names the scene, then
  // the file and line inside it, and keeps the suggestion from the type registry.
  write("broken.json", R"({"objects": [{"name": "Root", "components": [{"type": "RunnerTestCountr"}]}]})");
  RunOptions broken;
  broken.scene = "Broken";
  broken.maps = {{"Broken", "broken.json"}};
  r = play("", broken);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.reason.starts_with("scene 'Broken' could not be loaded: broken.json:1:")) << r.reason;
  EXPECT_NE(r.reason.find("did you mean 'RunnerTestCounter'"), std::string::npos) << r.reason;

  // Calls runHeadless directly, because play() would always write and set a script. With no script
  // the run simply lasts the given 5 frames and passes.
  RunOptions noScript;
  noScript.sceneFile = "main.json";
  noScript.content = dir_;
  noScript.frames = 5;
  r = runHeadless(noScript);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.reason, "ran 5 frames");
  noScript.script = dir_ + "/none.play";
  EXPECT_EQ(runHeadless(noScript).reason, "cannot read the script " + dir_ + "/none.play");
  noScript.fps = 0;
  EXPECT_EQ(runHeadless(noScript).exitCode, 2);
}

// The first run starts from an empty store and leaves 5 in the file, which the second run finds.
// The third gives no file and sees 0 again, so nothing is carried over in memory between runs
// either.
TEST_F(RunnerHeadlessTest, PreferencesSurviveRunsWithTheSameFile) {
  RunOptions withFile;
  withFile.prefs = dir_ + "/prefs.sqlite";
  ASSERT_EQ(play("expect pref coins == 0\npref set int coins 5\npref set string name Ada", withFile).exitCode, 0);
  RunResult r = play("expect pref coins == 5\nexpect pref name == Ada", withFile);
  EXPECT_EQ(r.exitCode, 0) << r.reason;
  r = play("expect pref coins == 0", RunOptions{});
  EXPECT_EQ(r.exitCode, 0) << "without --prefs the store is fresh and in memory: " << r.reason;

  // The folders on the way to this file do not exist. The run ends with an error instead of going
  // on with preferences that would be lost.
  withFile.prefs = dir_ + "/no/such/folder/prefs.sqlite";
  r = play("", withFile);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.reason.starts_with("cannot keep preferences in " + withFile.prefs)) << r.reason;
}

TEST_F(RunnerHeadlessTest, TheSeedMakesRandomRunsRepeat) {
  // The value is drawn when the expectation is tested. It equals the first draw of a separate
  // generator with seed 7 only while nothing else in the run draws from the global one before it,
  // and while both use the same range.
  ScriptStatics::add("RunnerTest.roll", [] { return Node::number(Random::global().rangeInt(0, 1000000)); });
  Random expected(7);
  RunOptions seeded;
  seeded.seed = 7;
  std::string roll = std::to_string(expected.rangeInt(0, 1000000));
  EXPECT_EQ(play("expect static RunnerTest.roll == " + roll, seeded).exitCode, 0);
  EXPECT_EQ(play("expect static RunnerTest.roll == " + roll, seeded).exitCode, 0) << "and again";
}

TEST_F(RunnerHeadlessTest, TracePrintsSceneLoadsLogLinesAndExpectations) {
  RunOptions traced;
  traced.trace = true;
  ::testing::internal::CaptureStdout();
  RunResult r = play("call Root RunnerTestCounter.Add 1\nexpect log \"counter file at 3\"", traced);
  // Output is taken back before the checks, so that a failure message is printed and not caught
  // with the rest. The scene file starts count at 2 with label "file", so adding 1 logs "counter
  // file at 3".
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(r.exitCode, 0) << r.reason;
  EXPECT_TRUE(out.starts_with("scene: loaded 'main' (")) << out;
  EXPECT_NE(out.find("log: counter file at 3\n"), std::string::npos) << out;
  EXPECT_NE(out.find(scriptPath() + ":2: holds: a log line \"counter file at 3\"\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace plat

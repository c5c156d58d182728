// Timed sequences and delayed calls.
#include <string>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/engine_fixture.h"
#include "platform/time/sequence.h"

namespace {

using plat::Sequence;

// Shared log of what ran and in what order. Sequencer's routines and its onFrame write to it, and
// the fixture empties it before creating the object. Tests advance the engine with frames(), where
// ten frames make one second, then compare the whole list or count single entries.
std::vector<std::string> trace;

// Its routines are coroutines: startSequence runs one up to its first wait, and the scheduler
// resumes it later. The text logged after a wait shows whether and when that happened.
class Sequencer : public plat::Component {
  PLAT_COMPONENT(Sequencer)
 public:
  plat::SequenceHandle handle;
  bool flag = false;
  int hides = 0;

  Sequence Steps() {
    trace.push_back("begin");
    co_await plat::seconds(0.5f);
    trace.push_back("half");
    // A wait of zero still gives up the current frame, so the next entry comes one frame later.
    co_await plat::seconds(0);
    trace.push_back("next frame");
    co_await plat::until([this] { return flag; });
    trace.push_back("flag");
  }
  Sequence NoWaits() {
    trace.push_back("done at once");
    co_return;
  }
  Sequence StopsItself() {
    trace.push_back("before stop");
    handle.stop();
    co_await plat::nextFrame();
    trace.push_back("never");
  }
  // Deactivating the object does not cut the running step short. The routine goes on to its next
  // wait and is dropped there.
  Sequence DeactivatesItsObject() {
    object().setActive(false);
    trace.push_back("still running this step");
    co_await plat::nextFrame();
    trace.push_back("never");
  }
  // The first wait moves the removal into a later frame, so it happens while the scheduler is
  // resuming this routine.
  Sequence RemovesItsObject() {
    co_await plat::nextFrame();
    world().remove(object());
    co_await plat::nextFrame();
    trace.push_back("never");
  }
  Sequence EndOfFrame() {
    co_await plat::endOfFrame();
    trace.push_back("end of frame");
  }
  Sequence RealTime() {
    co_await plat::realSeconds(0.3f);
    trace.push_back("real");
  }
  // Marks each frame in the log, which lets tests place a resumed routine before or after the
  // per-frame step.
  void onFrame() override { trace.push_back("frame"); }
  void Hide() { ++hides; }
  plat::World& world() { return object().world(); }
};
// Only what is registered here can be reached by name. The other routines are started by passing
// the coroutine itself.
PLAT_REGISTER(Sequencer, r) {
  r.op("Hide", &Sequencer::Hide);
  r.sequence("Steps", &Sequencer::Steps);
}

class Sequences : public plat::testing::EngineTest {
 protected:
  Sequences() {
    trace.clear();
    seq = &world().createObject("o").add<Sequencer>();
  }
  Sequencer* seq;
};

// At 0.1 s a frame, the 0.5 s wait is still pending after four frames and due on the fifth. "half"
// is then the last entry, after that frame's "frame", so routines resume behind onFrame.
TEST_F(Sequences, RunSynchronouslyToTheFirstWaitThenResumeOnFrameBoundaries) {
  frames(1);
  trace.clear();
  seq->startSequence(seq->Steps());
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
  frames(4);  // 0.4 s
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "half"), 0);
  frames(1);  // 0.5 s: due
  EXPECT_EQ(trace.back(), "half");
  frames(1);
  EXPECT_EQ(trace.back(), "next frame");
  frames(3);
  EXPECT_EQ(trace.back(), "frame");
  seq->flag = true;
  frames(1);
  EXPECT_EQ(trace.back(), "flag");
}

// A routine that ends inside the call leaves nothing in the scheduler, and its handle reports that
// it is not running.
TEST_F(Sequences, WithoutWaitsFinishesInsideTheCall) {
  auto h = seq->startSequence(seq->NoWaits());
  EXPECT_EQ(trace, (std::vector<std::string>{"done at once"}));
  EXPECT_FALSE(h.running());
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
}

TEST_F(Sequences, ByNameAndStoppedByName) {
  seq->startSequence("Steps");
  seq->startSequence("Steps");  // the same routine twice at once
  EXPECT_EQ(engine.scheduler().liveSequences(), 2u);
  // Stopping by name ends both running copies, not just one.
  seq->stopSequence("Steps");
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
  seq->startSequence("NoSuchSequence");
  EXPECT_TRUE(plat::Log::seenPrefix("[engine] Sequencer has no sequence 'NoSuchSequence'"));
}

// Activating the object again does not revive its routines. Twenty frames are 2 s, well past the
// 0.5 s wait.
TEST_F(Sequences, DeactivationStopsThemForGood) {
  seq->startSequence(seq->Steps());
  seq->object().setActive(false);
  seq->object().setActive(true);
  frames(20);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "half"), 0);
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
}

TEST_F(Sequences, DisablingTheComponentDoesNotStopThem) {
  seq->startSequence(seq->Steps());
  seq->setEnabled(false);
  frames(6);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "half"), 1);
}

TEST_F(Sequences, AStopOrDeactivationFromInsideTakesEffectWhenItSuspends) {
  seq->handle = seq->startSequence(seq->StopsItself());
  seq->startSequence(seq->DeactivatesItsObject());
  frames(3);
  // No "frame" entries appear, because the object is already inactive when the frames run.
  EXPECT_EQ(trace, (std::vector<std::string>{"before stop", "still running this step"}));
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
}

TEST_F(Sequences, RemovalFromInsideEndsItAtTheEndOfTheFrame) {
  plat::Ref<Sequencer> ref = seq;
  seq->startSequence(seq->RemovesItsObject());
  frames(3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "never"), 0);
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
}

TEST_F(Sequences, RefusedOnAnInactiveObject) {
  seq->object().setActive(false);
  auto h = seq->startSequence(seq->NoWaits());
  EXPECT_FALSE(h.running());
  // Creating the coroutine runs none of its body, so a refused start logs nothing.
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(plat::Log::seenPrefix("[engine] a sequence of Sequencer on 'o' was not started"));
}

TEST_F(Sequences, EndOfFrameWaitsComeAfterThePerFrameSteps) {
  frames(1);
  trace.clear();
  seq->startSequence(seq->EndOfFrame());
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"frame", "end of frame"}));
}

// Ten frames cover the 0.3 s of real time while scaled time stands still. Once the scale is back
// at 1, the other routine still needs its full 0.5 s, or five frames.
TEST_F(Sequences, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
  seq->startSequence(seq->Steps());
  seq->startSequence(seq->RealTime());
  engine.setTimeScale(0);
  frames(10);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "half"), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "real"), 1);
  engine.setTimeScale(1);
  frames(5);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "half"), 1);
}

class DelayedCalls : public Sequences {};

// The second call is made at t = 1 with a 2 s delay, so it is due at t = 3, without moving the
// first one from t = 2.
TEST_F(DelayedCalls, PileUpInsteadOfReplacingEachOther) {
  seq->callLater("Hide", 2.0f);
  frames(10);  // t = 1
  seq->callLater("Hide", 2.0f);
  frames(10);  // t = 2: the first is due
  EXPECT_EQ(seq->hides, 1);
  frames(10);
  EXPECT_EQ(seq->hides, 2);
  EXPECT_FALSE(seq->callPending("Hide"));
}

// Unlike sequences, delayed calls go on while the object is inactive. The repeating call starts
// after 0.1 s and recurs every 0.2 s, so it adds three to the earlier one, making 4.
TEST_F(DelayedCalls, SurviveDeactivationAndEndWithRemovalOrCancel) {
  seq->callLater("Hide", 0.5f);
  seq->object().setActive(false);
  frames(6);
  EXPECT_EQ(seq->hides, 1);

  seq->callRepeating("Hide", 0.1f, 0.2f);
  frames(6);  // 0.1, 0.3, 0.5
  EXPECT_EQ(seq->hides, 4);
  seq->cancelCalls("Hide");
  frames(6);
  EXPECT_EQ(seq->hides, 4);

  seq->callLater("Hide", 0.5f);
  world().remove(seq->object());
  frames(10);
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
}

// Delays are measured in scaled time: ten frames at scale zero use up none of the 0.1 s, and one
// normal frame then completes it.
TEST_F(DelayedCalls, StopAtTimeScaleZero) {
  seq->callLater("Hide", 0.1f);
  engine.setTimeScale(0);
  frames(10);
  EXPECT_EQ(seq->hides, 0);
  engine.setTimeScale(1);
  frames(1);
  EXPECT_EQ(seq->hides, 1);
}

TEST_F(DelayedCalls, AnUnknownOperationIsLoggedNotCalled) {
  seq->callLater("Vanish", 0.1f);
  frames(2);
  EXPECT_TRUE(plat::Log::seen("[engine] Sequencer has no operation 'Vanish' to call later"));
}

}  // namespace

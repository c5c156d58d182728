// When each lifecycle step runs, and in which order.
#include <string>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/engine_fixture.h"
#include "platform/scene/transform.h"

namespace {

// Shared by all probes, so the entries of different components stand in the order in which the
// engine called them.
std::vector<std::string> events;

class LifeProbe : public plat::Component {
  PLAT_COMPONENT(LifeProbe)
 public:
  LifeProbe() = default;
  explicit LifeProbe(std::string name) : id(std::move(name)) {}
  std::string id = "p";
  // Off unless a test asks for it: with 0.02 s steps a frame of 0.1 s holds five of them, which
  // would crowd the expected lists.
  bool recordPhysics = false;
  void record(const std::string& what) { events.push_back(id + "." + what); }
  void onCreate() override { record("create"); }
  void onEnable() override { record("enable"); }
  void onStart() override { record("start"); }
  void onFrame() override { record("frame"); }
  void onPhysicsStep() override {
    if (recordPhysics) record("physics");
  }
  void onDisable() override { record("disable"); }
  void onDestroy() override { record("destroy"); }
};
PLAT_REGISTER(LifeProbe, r) { r.field("id", &LifeProbe::id); }

// Reached by others through a static instance: starts first.
class EarlySingleton : public LifeProbe {
  PLAT_COMPONENT(EarlySingleton)
 public:
  using LifeProbe::LifeProbe;
};
PLAT_REGISTER(EarlySingleton, r) {
  r.base<LifeProbe>();
  // Lower numbers go first, so this class starts and steps ahead of probes with the default
  // priority, even when it was added after them.
  r.priority(-100);
}

// Activates another object from its per-frame step.
class Activator : public plat::Component {
  PLAT_COMPONENT(Activator)
 public:
  plat::Ref<plat::SceneObject> target;
  void onFrame() override {
    // Runs again in each later frame, which is harmless: activating an object that is already
    // active raises no new events.
    if (target) target.get()->setActive(true);
  }
};
PLAT_REGISTER(Activator, r) { r.field("target", &Activator::target); }

// Deactivates its own object while being enabled.
class SelfDeactivator : public plat::Component {
  PLAT_COMPONENT(SelfDeactivator)
 public:
  // Calls back into setActive while the outer setActive(true) is still enabling the components of
  // the same object.
  void onEnable() override { object().setActive(false); }
};
PLAT_REGISTER(SelfDeactivator, r) {}

class Lifecycle : public plat::testing::EngineTest {
 protected:
  // The list outlives a single test, so it is emptied here, before the test body adds its first
  // component.
  Lifecycle() { events.clear(); }
  LifeProbe& probe(plat::SceneObject& o, std::string id) { return o.add<LifeProbe>(std::move(id)); }
};

TEST_F(Lifecycle, CreateAndEnableRunAtOnceStartWaitsForTheFrameAndComesBeforeEveryStep) {
  auto& o = world().createObject("o");
  probe(o, "a").recordPhysics = true;
  // No frame has run yet, so both steps happened inside the call that added the component.
  EXPECT_EQ(events, (std::vector<std::string>{"a.create", "a.enable"}));
  frames(1, 0.02f);  // one physics step in this frame
  EXPECT_EQ(events, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.physics", "a.frame"}));
}

TEST_F(Lifecycle, DeactivationDisablesReactivationEnablesWithoutSecondCreateOrStart) {
  auto& o = world().createObject("o");
  probe(o, "a");
  frames(1);
  events.clear();
  o.setActive(false);
  // A frame spent inactive adds nothing to the list, neither a frame step nor a start.
  frames(1);
  o.setActive(true);
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a.disable", "a.enable", "a.frame"}));
}

TEST_F(Lifecycle, ChildrenFollowTheirParentAndKeepTheirOwnFlag) {
  auto& parent = world().createObject("parent");
  auto& child = world().createObject("child", &parent);
  probe(child, "c");
  child.setActive(false);
  parent.setActive(false);
  // The child's own flag turns on, but its parent is still off, so nothing is enabled yet. The
  // second enable comes from the parent's activation below.
  child.setActive(true);
  EXPECT_FALSE(child.activeInScene());
  EXPECT_TRUE(child.activeSelf());
  parent.setActive(true);
  EXPECT_TRUE(child.activeInScene());
  EXPECT_EQ(events, (std::vector<std::string>{"c.create", "c.enable", "c.disable", "c.enable"}));
}

TEST_F(Lifecycle, AComponentDisabledInTheSceneIsCreatedButStartsOnlyWhenFirstEnabled) {
  auto& o = world().createObject("o");
  // Adding a component to an inactive object does not create it. The create event comes with the
  // activation two calls later.
  o.setActive(false);
  auto& p = probe(o, "a");
  p.setEnabled(false);
  o.setActive(true);
  frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"a.create"}));
  p.setEnabled(true);
  frames(1);
  p.setEnabled(false);
  // Off and on again between two frames gives a disable and an enable, but no second start.
  p.setEnabled(true);
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.frame", "a.disable", "a.enable",
                                              "a.frame"}));
}

TEST_F(Lifecycle, ObjectActivatedDuringTheFrameStartsBeforeItsFirstStepNextFrame) {
  auto& target = world().createObject("target");
  target.setActive(false);
  probe(target, "t").recordPhysics = true;
  auto& driver = world().createObject("driver");
  driver.add<Activator>().target = &target;
  // The physics step comes before the per-frame step that activates the target, so the target
  // misses it in this frame.
  frames(1, 0.02f);
  // Started later in the same frame, before the late steps; stepped from the next frame on.
  EXPECT_EQ(events, (std::vector<std::string>{"t.create", "t.enable", "t.start"}));
  frames(1, 0.02f);
  EXPECT_EQ(events, (std::vector<std::string>{"t.create", "t.enable", "t.start", "t.physics", "t.frame"}));
}

TEST_F(Lifecycle, ClassPriorityOrdersStartsAndStepsThenCreationOrder) {
  auto& o = world().createObject("o");
  probe(o, "first");
  probe(o, "second");
  // Added last, so it is also created and enabled last. Priority changes the order of starts and
  // frame steps, not that of create and enable.
  o.add<EarlySingleton>("single");
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"first.create", "first.enable", "second.create", "second.enable",
                                              "single.create", "single.enable", "single.start", "first.start",
                                              "second.start", "single.frame", "first.frame", "second.frame"}));
}

TEST_F(Lifecycle, RemovalRunsDisableAndDestroyAtTheEndOfTheFrame) {
  auto& o = world().createObject("o");
  probe(o, "a");
  frames(1);
  events.clear();
  // Only marks the object. It stays active and gets one more frame step before it is disabled and
  // destroyed.
  world().remove(o);
  world().remove(o);  // twice is harmless
  EXPECT_TRUE(o.activeInScene());
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a.frame", "a.disable", "a.destroy"}));
}

TEST_F(Lifecycle, AnObjectMayDeactivateItselfWhileBeingEnabled) {
  auto& o = world().createObject("o");
  o.setActive(false);
  o.add<SelfDeactivator>();
  // Added after SelfDeactivator, so activation reaches that component first and the object is
  // inactive again before this probe's turn.
  probe(o, "after");
  o.setActive(true);
  EXPECT_FALSE(o.activeInScene());
  frames(1);
  // The probe was created, but its enable never ran: the object went inactive first.
  EXPECT_EQ(events, (std::vector<std::string>{"after.create"}));
}

TEST_F(Lifecycle, TimeScaleZeroKeepsPerFrameStepsWithZeroDeltaAndStopsPhysics) {
  auto& o = world().createObject("o");
  probe(o, "a").recordPhysics = true;
  // Gets create, enable and start out of the way, so that the list below holds nothing but the
  // frames at time scale zero.
  frames(1, 0.02f);
  events.clear();
  engine.setTimeScale(0);
  frames(3, 0.02f);
  EXPECT_EQ(events, (std::vector<std::string>{"a.frame", "a.frame", "a.frame"}));
  EXPECT_EQ(engine.delta(), 0.0f);
  EXPECT_GT(engine.unscaledDelta(), 0.0f);
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTimeAtAFixedRate) {
  auto& o = world().createObject("o");
  probe(o, "a").recordPhysics = true;
  // Ten frames of 0.1 s at 0.02 s per step, so a single frame has to run several steps.
  frames(10, 0.1f);  // 1 s: 50 steps
  EXPECT_EQ(std::count(events.begin(), events.end(), "a.physics"), 50);
  events.clear();
  // Half speed turns the same ten frames into 0.5 s of scaled time, which is 25 steps of 0.02 s.
  engine.setTimeScale(0.5f);
  frames(10, 0.1f);
  EXPECT_EQ(std::count(events.begin(), events.end(), "a.physics"), 25);
}

}  // namespace

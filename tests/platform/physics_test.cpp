// Physics: who gets trigger and contact notices and when, ray casts, drag,
// objects moved by code, and the character body.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/engine_fixture.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"

namespace {

using plat::Vec3;

// Shared by all NoticeLog components, so the order of entries is the order of delivery across
// objects, which the tests compare exactly.
std::vector<std::string> notices;

// Writes "<own object> <notice> <other collider's object>".
class NoticeLog : public plat::Component {
  PLAT_COMPONENT(NoticeLog)
 public:
  void note(const char* what, const plat::Collider& other) {
    notices.push_back(object().name() + " " + what + " " + other.object().name());
  }
  void onTriggerEnter(plat::Collider& o) override { note("enter", o); }
  void onTriggerStay(plat::Collider& o) override { note("stay", o); }
  void onTriggerLeave(plat::Collider& o) override { note("leave", o); }
  void onContactBegin(const plat::Contact& c) override {
    note("begin", *c.other);
    // Copied so that a test can read the point and velocity after the step is over. An ending
    // contact does not overwrite it.
    lastContact = c;
  }
  void onContactEnd(const plat::Contact& c) override { note("end", *c.other); }
  plat::Contact lastContact;
};
PLAT_REGISTER(NoticeLog, r) {}

class Physics : public plat::testing::EngineTest {
 protected:
  // The list is global, so entries from the previous test have to go.
  Physics() { notices.clear(); }

  // One frame of exactly one physics step; returns the notices it gave.
  std::vector<std::string> step() {
    // Also discards whatever arrived between two steps, so the result holds only what this frame
    // delivered.
    notices.clear();
    frames(1, plat::Engine::kPhysicsStep);
    return notices;
  }

  // At `at` in world space, or relative to the parent when given.
  plat::SceneObject& object(const char* name, Vec3 at, plat::SceneObject* parent = nullptr) {
    auto& o = world().createObject(name, parent);
    o.transform().setLocalPosition(at);
    return o;
  }
  // Adds only a collider. Without a body on the object or a parent it stays static geometry.
  plat::BoxCollider& box(plat::SceneObject& o, Vec3 size, bool trigger = false) {
    auto& c = o.add<plat::BoxCollider>();
    c.setSize(size);
    c.setTrigger(trigger);
    return c;
  }
  // A static trigger volume of 4 m with a notice log.
  plat::SceneObject& zone(const char* name, Vec3 at) {
    auto& z = object(name, at);
    box(z, {4, 4, 4}, true);
    z.add<NoticeLog>();
    return z;
  }
  // A kinematic 1 m box with a notice log.
  plat::SceneObject& mover(const char* name, Vec3 at) {
    auto& m = object(name, at);
    // Kinematic, so gravity does not move it and it stays where the test puts it, while still
    // counting as a body for trigger notices.
    m.add<plat::RigidBody>().setKinematic(true);
    box(m, Vec3::one());
    m.add<NoticeLog>();
    return m;
  }
  // Without gravity the body keeps its place over many steps, so positions in the tests stay easy
  // to predict.
  plat::RigidBody& floatingBody(plat::SceneObject& o) {
    auto& rb = o.add<plat::RigidBody>();
    rb.setUseGravity(false);
    return rb;
  }
};

using Notices = std::vector<std::string>;

TEST_F(Physics, TriggerNoticesReachBothObjectsAndTheBodysOwnerOfAChildCollider) {
  zone("zone", {0, 0, 0});
  auto& car = object("car", {0, 0, 0});
  floatingBody(car);
  car.add<NoticeLog>();
  auto& bumper = object("bumper", {0, 0, 1}, &car);
  box(bumper, Vec3::one());
  bumper.add<NoticeLog>();

  // The zone is told about the collider's object, bumper, not about the car. The car has no
  // collider of its own and hears the notice as owner of the body, after the other two.
  EXPECT_EQ(step(), (Notices{"zone enter bumper", "bumper enter zone", "car enter zone"}));
  EXPECT_EQ(step(), (Notices{"zone stay bumper", "bumper stay zone", "car stay zone"}));
}

TEST_F(Physics, EachStepGivesLeavesThenEntersThenStaysWithNoStayInTheStepOfTheEnter) {
  // The volumes are 4 m wide and 20 m apart, so a mover can be in only one of them.
  zone("a", {0, 0, 0});
  zone("b", {20, 0, 0});
  zone("c", {40, 0, 0});
  auto& first = mover("first", {0, 0, 0});
  EXPECT_EQ(step(), (Notices{"a enter first", "first enter a"}));

  // One step now has to report a leave and two enters: first jumps from a to b while second
  // appears inside c.
  auto& second = mover("second", {40, 0, 0});
  first.transform().setPosition({20, 0, 0});
  EXPECT_EQ(step(), (Notices{"a leave first", "first leave a", "b enter first", "first enter b", "c enter second",
                             "second enter c"}));
  // The leave from c comes before the stay in b, though b's overlap goes on from the step before.
  second.transform().setPosition({100, 0, 0});
  EXPECT_EQ(step(), (Notices{"c leave second", "second leave c", "b stay first", "first stay b"}));
}

// Each way of switching the pair off and on again: off inside the volume
// gives no leave and forgets the overlap; on again gives a fresh enter at the
// next step, also when both happen between two steps.
struct SwitchCase {
  const char* name;
  bool switchZone;      // the volume rather than the mover
  bool colliderOnly;    // the collider component rather than the object
};
// GoogleTest finds this by argument lookup and prints the case by name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchingInsideAVolume : public Physics, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  void setOn(plat::SceneObject& o, bool on) {
    // The two ways differ in reach: switching the object off also silences its NoticeLog, while
    // switching the collider leaves that component running.
    if (GetParam().colliderOnly)
      o.get<plat::Collider>()->setEnabled(on);
    else
      o.setActive(on);
  }
};

TEST_P(SwitchingInsideAVolume, GivesNoLeaveAndAFreshEnter) {
  auto& z = zone("zone", {0, 0, 0});
  auto& m = mover("mover", {0, 0, 0});
  plat::SceneObject& switched = GetParam().switchZone ? z : m;
  const Notices enter{"zone enter mover", "mover enter zone"};

  // Off before the first step, so the two have not met yet and the later enter is their first.
  setOn(switched, false);
  EXPECT_EQ(step(), Notices{});
  setOn(switched, true);
  EXPECT_EQ(step(), enter);
  EXPECT_EQ(step(), (Notices{"zone stay mover", "mover stay zone"}));

  // This time the overlap is already known, so silence here shows that switching off inside the
  // volume gives no leave.
  setOn(switched, false);
  EXPECT_EQ(step(), Notices{});
  setOn(switched, true);
  EXPECT_EQ(step(), enter);

  // No step runs in between, so a stay here would mean that the old overlap had survived the
  // switch.
  setOn(switched, false);  // off and on again between two steps
  setOn(switched, true);
  EXPECT_EQ(step(), enter);
}

// Covers both sides of the pair and both ways of switching. The lambda turns each name into part
// of the test name, so names must be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Physics, SwitchingInsideAVolume,
                         ::testing::Values(SwitchCase{"MoverObject", false, false},
                                           SwitchCase{"MoverCollider", false, true},
                                           SwitchCase{"ZoneObject", true, false},
                                           SwitchCase{"ZoneCollider", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics, AnObjectRemovedInsideAVolumeLeavesWithoutANotice) {
  zone("zone", {0, 0, 0});
  auto& m = mover("mover", {0, 0, 0});
  // Establishes the overlap, so that the following step gives stays and not an enter.
  step();
  world().remove(m);
  EXPECT_EQ(step(), (Notices{"zone stay mover", "mover stay zone"}));  // removed at the end of that frame
  EXPECT_EQ(step(), Notices{});
  // A new object in the same place gets an enter of its own, not a stay inherited from the removed
  // one.
  mover("another", {0, 0, 0});
  EXPECT_EQ(step(), (Notices{"zone enter another", "another enter zone"}));
}

TEST_F(Physics, DisabledComponentsGetNothingAndDoNotCountEarlierContactsOnceEnabled) {
  auto& z = zone("zone", {0, 0, 0});
  // A second log on the same object: the zone now has two, and only the enabled one writes the
  // enter below.
  auto& late = z.add<NoticeLog>();
  late.setEnabled(false);
  mover("mover", {0, 0, 0});
  EXPECT_EQ(step(), (Notices{"zone enter mover", "mover enter zone"}));

  late.setEnabled(true);  // hears the overlap go on, but never an enter for it
  // The zone's line appears twice, once for each of its two logs.
  EXPECT_EQ(step(), (Notices{"zone stay mover", "zone stay mover", "mover stay zone"}));
}

// What the visitor carries into a static trigger volume, and whether the two should then notice
// each other.
struct PairingCase {
  const char* name;
  bool body;        // the visitor has a kinematic body
  bool character;   // the visitor has a character body
  bool trigger;     // the visitor's collider is a trigger
  bool pairs;
};
void PrintTo(const PairingCase& c, std::ostream* os) { *os << c.name; }

class TriggerPairing : public Physics, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(TriggerPairing, NeedsABodyOnOneSide) {
  const PairingCase& p = GetParam();
  zone("zone", {0, 0, 0});
  auto& visitor = object("visitor", {0, 0, 0});
  if (p.body) visitor.add<plat::RigidBody>().setKinematic(true);
  if (p.character) visitor.add<plat::CharacterBody>();
  box(visitor, Vec3::one(), p.trigger);
  // The visitor has no NoticeLog, so a pair shows up as one line, written by the zone.
  Notices expected;
  if (p.pairs) expected = {"zone enter visitor"};
  EXPECT_EQ(step(), expected);
}

// Two static colliders do not pair, trigger or not. A kinematic or character body on the visitor
// is enough, and two triggers do pair when one of them is on a body.
INSTANTIATE_TEST_SUITE_P(Physics, TriggerPairing,
                         ::testing::Values(PairingCase{"StaticGeometry", false, false, false, false},
                                           PairingCase{"StaticTrigger", false, false, true, false},
                                           PairingCase{"KinematicBody", true, false, false, true},
                                           PairingCase{"TriggerOnABody", true, false, true, true},
                                           PairingCase{"CharacterBody", false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics, ASolidContactBeginsWhenABodyLandsAndEndsWhenItIsLiftedAway) {
  // The box is 1 m thick and centred at -0.5, so its top is at y = 0. The crate starts with its
  // underside half a metre above that and comes to rest with its centre at 0.5.
  auto& ground = object("ground", {0, -0.5f, 0});
  box(ground, {20, 1, 20});
  ground.add<NoticeLog>();
  auto& crate = object("crate", {0, 1, 0});
  crate.add<plat::RigidBody>();
  box(crate, Vec3::one());
  auto& log = crate.add<NoticeLog>();

  Notices all;
  // The steps cover the fall and a good while at rest. Exactly one begin on each side over all of
  // them shows that a resting contact does not end and start again.
  for (int i = 0; i < 50; ++i)
    for (auto& n : step()) all.push_back(n);
  EXPECT_EQ(all, (Notices{"ground begin crate", "crate begin ground"}));
  EXPECT_EQ(log.lastContact.otherObject, &ground);
  EXPECT_NEAR(log.lastContact.point.y, 0, 0.05f);
  EXPECT_GT(log.lastContact.relativeVelocity.y, 0);  // seen from the falling crate, the ground comes up
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);

  // Moving the transform is enough to break the contact; both sides hear the end at the next step.
  crate.transform().setPosition({0, 5, 0});
  EXPECT_EQ(step(), (Notices{"ground end crate", "crate end ground"}));
}

TEST_F(Physics, RayCastsFindTheNearestColliderInTheMaskAndSkipTriggersUnlessAsked) {
  // Its near face is at z = 1.5, in front of everything else on the ray, so it is the hit whenever
  // triggers count.
  auto& volume = object("volume", {0, 0, 2});
  box(volume, Vec3::one(), true);
  auto& car = object("car", {0, 0, 5});
  floatingBody(car);
  // Placed relative to the car: 5 - 0.5 puts the centre at 4.5 and the near face half a metre
  // before it. The collider belongs to the car's body, which separates object from bodyObject in
  // the result.
  auto& door = object("door", {0, 0, -0.5f}, &car);  // its face at z = 4
  door.setLayer(3);
  box(door, Vec3::one());
  auto& wall = object("wall", {0, 0, 8.5f});  // its face at z = 8
  box(wall, Vec3::one());

  struct Case {
    const char* name;
    plat::LayerMask mask;
    plat::TriggerHits triggers;
    float maxDistance;
    // Null means that the ray must hit nothing; the distance is then not looked at.
    plat::SceneObject* hit;
    float distance;
  };
  // The reach of 3.9 ends just short of the door's face at 4, and layer 3 holds only the door, so
  // leaving it out lets the ray go on to the wall.
  const Case cases[] = {
      {"nearest solid", plat::LayerMask::all(), plat::TriggerHits::Ignore, 100, &door, 4},
      {"triggers included", plat::LayerMask::all(), plat::TriggerHits::Include, 100, &volume, 1.5f},
      {"mask skips layer 3", plat::LayerMask::only(0), plat::TriggerHits::Ignore, 100, &wall, 8},
      {"mask only layer 3", plat::LayerMask::only(3), plat::TriggerHits::Include, 100, &door, 4},
      {"out of reach", plat::LayerMask::all(), plat::TriggerHits::Ignore, 3.9f, nullptr, 0},
      {"empty mask", plat::LayerMask::none(), plat::TriggerHits::Include, 100, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The direction has length 2 on purpose: distances must still come out in world units, not in
    // multiples of it.
    auto hit = plat::Physics::raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.triggers);
    if (!c.hit) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 0.01f);
    // The ray starts at the origin and runs along z, so the point's z equals the distance, and the
    // normal faces back towards the start.
    EXPECT_NEAR(hit->point.z, c.distance, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    // The door reports the car, which owns the body. The volume and the wall have no body, so they
    // report themselves.
    EXPECT_EQ(hit->bodyObject, c.hit == &door ? &car : c.hit);
  }
  // A zero direction finds nothing.
  EXPECT_FALSE(plat::Physics::raycast({0, 0, 0}, Vec3::zero(), 100));
}

TEST_F(Physics, DragBrakesWithoutOvershootAtAnyStrengthAndZeroKeepsTheSpeed) {
  for (float drag : {0.0f, 0.05f, 2.0f, 20.0f, 200.0f, 2000.0f}) {
    SCOPED_TRACE(drag);
    auto& o = object("car", {0, 0, 0});
    auto& rb = floatingBody(o);
    box(o, Vec3::one());
    rb.setDrag(drag);
    rb.setAngularDrag(drag);
    rb.setVelocity({10, 0, 0});
    rb.setAngularVelocity({0, 3, 0});
    float expected = 10;
    for (int i = 0; i < 100; ++i) {
      float before = rb.velocity().x;
      step();
      // Each step multiplies the speed by 1 - drag * step, held at zero. With a 0.02 s step, drag
      // 20 gives 0.6, so 10 becomes 6 and then 3.6; drag 200 would give -3, so the body stops at
      // once instead of reversing.
      expected *= std::max(0.0f, 1 - drag * plat::Engine::kPhysicsStep);
      Vec3 v = rb.velocity();
      ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(o.transform().position().x));
      ASSERT_GE(v.x, 0) << "overshoot at step " << i;
      ASSERT_LE(v.x, before);
      // The allowance has a fixed part for speeds near zero and a part that grows with the speed.
      ASSERT_NEAR(v.x, expected, 1e-3f + expected * 1e-4f);
      ASSERT_GE(rb.angularVelocity().y, 0);
    }
    if (drag == 0) {
      EXPECT_NEAR(rb.velocity().x, 10, 1e-4f);
    }
    world().remove(o);
    // Removal takes effect at the end of a frame, so this step clears the car away before the next
    // one is created in the same place.
    step();
  }
}

TEST_F(Physics, ForcesChangeTheVelocityByModeAndFrozenAxesStayPut) {
  struct Case {
    plat::ForceMode mode;
    float expectedSpeed;  // after one step, pushing 2 units along x on a 2 kg body
  };
  // With a 0.02 s step: force gives 2 / 2 * 0.02 = 0.02, acceleration ignores the mass and gives 2
  // * 0.02 = 0.04, impulse ignores the time and gives 2 / 2 = 1, and a velocity change ignores
  // both and gives 2.
  const Case cases[] = {{plat::ForceMode::Force, 0.02f},
                        {plat::ForceMode::Acceleration, 0.04f},
                        {plat::ForceMode::Impulse, 1},
                        {plat::ForceMode::VelocityChange, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    auto& o = object("puck", {0, 0, 0});
    auto& rb = o.add<plat::RigidBody>();
    rb.setMass(2);
    rb.setConstraints({.freezePositionY = true});  // gravity pulls, but y is frozen
    o.add<plat::SphereCollider>();
    rb.addForce({2, 0, 0}, c.mode);
    step();
    EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f);
    // Compared exactly: a frozen axis must not drift even by a rounding error.
    EXPECT_EQ(o.transform().position().y, 0);
    world().remove(o);
    step();
  }
}

TEST_F(Physics, ObjectsMovedByCodeArePickedUpBeforeTheNextStep) {
  zone("zone", {0, 0, 0});
  auto& platform = object("platform", {10, 0, 0});
  platform.add<plat::RigidBody>().setKinematic(true);
  // The sensor has no body of its own; it is part of the platform's and sits 10 m from the zone
  // until the platform moves.
  auto& sensor = object("sensor", {0, 0, 0}, &platform);
  box(sensor, Vec3::one(), true);
  auto& ball = object("ball", {0, 0, 30});
  floatingBody(ball);
  ball.add<plat::SphereCollider>();
  auto& post = object("post", {0, 0, 40});
  box(post, Vec3::one());
  EXPECT_EQ(step(), Notices{});

  // Only the parent is moved, yet the child's collider must arrive with it before the step looks
  // for overlaps.
  platform.transform().setPosition({0, 0, 0});
  EXPECT_EQ(step(), (Notices{"zone enter sensor"}));

  // Teleports are seen by ray casts at once, before any step.
  ball.transform().setPosition({0, 0, 20});
  post.transform().setPosition({0, 0, 15});
  auto hit = plat::Physics::raycast({0, 0, 10}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &post);
  // With the post out of the way again, the ball is nearest: its centre is 10 from the ray's start
  // and its radius is 0.5, hence 9.5.
  post.transform().setPosition({0, 0, 40});
  hit = plat::Physics::raycast({0, 0, 10}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &ball);
  EXPECT_NEAR(hit->distance, 9.5f, 0.01f);
  // The step must take over the new position, not write the body's old one at z = 30 back to the
  // transform.
  step();
  EXPECT_NEAR(ball.transform().position().z, 20, 1e-4f);
}

TEST_F(Physics, ACharacterBodyStandsOnTheGroundSlidesAlongWallsAndKnowsWhenItIsGrounded) {
  auto& ground = object("ground", {0, -0.5f, 0});
  box(ground, {20, 1, 20});
  auto& wall = object("wall", {3.5f, 1, 0});  // its face at x = 3
  box(wall, {1, 4, 20});
  auto& hero = object("hero", {0, 2, 0});
  auto& capsule = hero.add<plat::CapsuleCollider>();
  // Radius 0.5 and full height 2 put the centre 1 above the ground when standing, and 2.5 along x
  // when touching the wall's face at 3.
  capsule.setRadius(0.5f);
  capsule.setHeight(2);
  auto& body = hero.add<plat::CharacterBody>();

  // Rises from 2 to 2.5 without touching anything, so there is no ground to report.
  body.move({0, 0.5f, 0});  // in the air
  EXPECT_FALSE(body.grounded());
  // Asks for far more than the drop available; the ground cuts the move short and the capsule ends
  // up standing.
  body.move({0, -5, 0});
  EXPECT_TRUE(body.grounded());
  EXPECT_NEAR(hero.transform().position().y, 1, 0.05f);

  // The wall stops x at 2.5, but the 1 along z is kept in full, which is the slide. The small
  // downward part presses the capsule to the ground, so it still counts as grounded afterwards.
  body.move({5, -0.1f, 1});  // into the wall, along the ground
  Vec3 at = hero.transform().position();
  EXPECT_NEAR(at.x, 2.5f, 0.05f);
  EXPECT_NEAR(at.z, 1, 0.05f);
  EXPECT_NEAR(at.y, 1, 0.05f);
  EXPECT_TRUE(body.grounded());
}

}  // namespace

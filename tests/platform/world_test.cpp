// Objects: removal at the end of the frame, weak handles, copies, finding,
// messages.
#include <string>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/engine_fixture.h"
#include "platform/scene/transform.h"

namespace {

// Describing both fields lets a copy of Holder reach the handle inside each element of its slots
// vector, so item can be repointed there as well.
struct Slot {
  std::string label;
  plat::Ref<plat::SceneObject> item;
};
void describe(plat::Fields<Slot>& f) {
  f.field("label", &Slot::label);
  f.field("item", &Slot::item);
}

// Holds one reference of each kind a copy must handle: an object inside the copied subtree, an
// object outside it, another component, and handles nested in a vector. The counters and lastText
// are not registered as fields; they only record which callbacks ran.
class Holder : public plat::Component {
  PLAT_COMPONENT(Holder)
 public:
  int count = 0;
  plat::Ref<plat::SceneObject> inside;
  plat::Ref<plat::SceneObject> outside;
  plat::Ref<Holder> peer;
  std::vector<Slot> slots;
  int created = 0, received = 0;
  std::string lastText;
  void onCreate() override { ++created; }
  void Ping() { ++received; }
  void Say(std::string s) { lastText = std::move(s); }
};
PLAT_REGISTER(Holder, r) {
  r.field("count", &Holder::count);
  r.field("inside", &Holder::inside);
  r.field("outside", &Holder::outside);
  r.field("peer", &Holder::peer);
  r.field("slots", &Holder::slots);
  // sendMessage finds an operation by this string, while Ref::call takes the member pointer, so
  // renaming the string affects only messages.
  r.op("Ping", &Holder::Ping);
  r.op("Say", &Holder::Say);
}

using World = plat::testing::EngineTest;

TEST_F(World, ARemovedChildIsCountedFindableAndUpdatedUntilTheEndOfTheFrame) {
  auto& chain = world().createObject("chain");
  for (const char* n : {"cp1", "cp2", "cp3"}) world().createObject(n, &chain).setTag("CP");
  // The handle is taken before the removal so that the test can watch it expire.
  plat::Ref<plat::SceneObject> first = chain.child(0);
  world().remove(*chain.child(0));
  // remove() only marks the object. The count stays at 3 until the frame ends, then drops to 2 and
  // cp2 moves up to index 0.
  EXPECT_EQ(chain.childCount(), 3);
  EXPECT_EQ(world().findByTag("CP"), first.get());
  EXPECT_TRUE(first.get()->removalPending());
  frames(1);
  EXPECT_EQ(chain.childCount(), 2);
  EXPECT_EQ(chain.child(0)->name(), "cp2");
  EXPECT_FALSE(first);
  EXPECT_EQ(world().findByTag("CP")->name(), "cp2");
}

TEST_F(World, HandlesReadNullAfterRemovalAndCallsThroughThemDoNothing) {
  auto& o = world().createObject("o");
  plat::Ref<Holder> h = &o.add<Holder>();
  plat::Ref<plat::Transform> t = &o.transform();
  h.call(&Holder::Ping);
  EXPECT_EQ(h.get()->received, 1);
  world().remove(o);
  frames(1);
  EXPECT_FALSE(h);
  EXPECT_FALSE(t);
  h.call(&Holder::Ping);  // no-op
}

TEST_F(World, RemovalAfterADelayInScaledSeconds) {
  plat::Ref<plat::SceneObject> o = &world().createObject("o");
  world().remove(*o.get(), 0.5f);
  // Four frames must fall short of the 0.5 second delay and six must reach it, so this depends on
  // a fixture frame step of roughly 0.083 to 0.125 seconds.
  frames(4);
  EXPECT_TRUE(o);
  frames(2);
  EXPECT_FALSE(o);
}

TEST_F(World, CopiesRepointReferencesInsideTheSubtreeAndKeepThoseOutside) {
  auto& elsewhere = world().createObject("elsewhere");
  auto& tmpl = world().createObject("template");
  auto& part = world().createObject("part", &tmpl);
  auto& a = tmpl.add<Holder>();
  auto& b = part.add<Holder>();
  a.count = 7;
  a.inside = &part;
  a.outside = &elsewhere;
  a.peer = &b;
  // One handle points into the subtree and one out of it, so the copy has to decide for each
  // element rather than for the whole vector.
  a.slots = {{"one", &part}, {"two", &elsewhere}};
  tmpl.transform().setLocalPosition({1, 2, 3});
  // Switched off only after the setup, so the copies start inactive and their onCreate is held
  // back.
  tmpl.setActive(false);

  auto& copy = world().copy(tmpl);
  EXPECT_FALSE(copy.activeSelf());  // the template's flag is kept
  auto* ca = copy.get<Holder>();
  ASSERT_NE(ca, nullptr);
  EXPECT_EQ(ca->count, 7);
  EXPECT_EQ(ca->inside.get(), copy.child(0));
  // Component handles are repointed too: peer leads to the Holder on the copied child, not to b.
  EXPECT_EQ(ca->peer.get(), copy.child(0)->get<Holder>());
  EXPECT_EQ(ca->outside.get(), &elsewhere);
  ASSERT_EQ(ca->slots.size(), 2u);
  EXPECT_EQ(ca->slots[0].item.get(), copy.child(0));
  EXPECT_EQ(ca->slots[1].item.get(), &elsewhere);
  EXPECT_EQ(copy.transform().localPosition(), (plat::Vec3{1, 2, 3}));
  EXPECT_EQ(ca->created, 0);  // inactive: no creation step yet

  // The given position replaces the template's (1, 2, 3). Activation then runs onCreate at once,
  // with no frame in between.
  auto& placed = world().copy(tmpl, {5, 0, 0}, plat::Quat::identity());
  placed.setActive(true);
  EXPECT_EQ(placed.get<Holder>()->created, 1);
  EXPECT_EQ(placed.transform().position(), (plat::Vec3{5, 0, 0}));
}

TEST_F(World, FindByTagAndNameSeeActiveObjectsInSceneOrderIncludingKeptOnes) {
  auto& kept = world().createObject("settings");
  world().keepAcrossLoads(kept);
  auto& a = world().createObject("a");
  // b is created before c and sits under a, which also precedes c, so b is the first match for
  // "hair" until it is deactivated.
  auto& b = world().createObject("b", &a);
  auto& c = world().createObject("c");
  b.setTag("hair");
  c.setTag("hair");
  kept.setTag("Equalizer");
  EXPECT_EQ(world().findByTag("hair"), &b);
  EXPECT_EQ(world().findAllByTag("hair").size(), 2u);
  b.setActive(false);
  EXPECT_EQ(world().findByTag("hair"), &c);
  EXPECT_EQ(world().findByTag("Equalizer"), &kept);
  EXPECT_EQ(world().findByName("a"), &a);
  EXPECT_EQ(world().findByName("a/b"), nullptr);  // inactive
  EXPECT_EQ(world().findPath("a/b"), &b);       // scripts reach inactive objects
  // Unloading takes effect without a frame, and only the kept object is used afterwards.
  world().unloadScene();
  EXPECT_EQ(world().findByTag("Equalizer"), &kept);
  EXPECT_EQ(world().findByName("a"), nullptr);
}

TEST_F(World, MessagesReachEveryComponentWithTheOperationOnActiveObjectsOnly) {
  auto& o = world().createObject("o");
  auto& h1 = o.add<Holder>();
  auto& h2 = o.add<Holder>();
  o.sendMessage("Ping");
  o.sendMessage("Say", plat::Arg("hello"));
  // A name no component registers is ignored and leaves the counts alone: one Ping to each of two
  // holders gives 2.
  o.sendMessage("NobodyHasThis");
  EXPECT_EQ(h1.received + h2.received, 2);
  EXPECT_EQ(h2.lastText, "hello");
  o.setActive(false);
  o.sendMessage("Ping");
  // Still 1, because the second Ping was dropped and logged while the object was inactive.
  EXPECT_EQ(h1.received, 1);
  EXPECT_TRUE(plat::Log::seen("[engine] message 'Ping' not delivered: 'o' is inactive"));
}

TEST_F(World, ParentingKeepsTheWorldPoseUnlessAskedNot) {
  auto& p = world().createObject("p");
  p.transform().setPosition({10, 0, 0});
  p.transform().setEulerAngles({0, 90, 0});
  auto& o = world().createObject("o");
  o.transform().setPosition({1, 2, 3});
  // By default the local pose is recomputed under the moved and turned parent so that the world
  // position stays (1, 2, 3); the rounding this brings is why the checks use a tolerance.
  o.transform().setParent(&p.transform());
  plat::Vec3 pos = o.transform().position();
  EXPECT_NEAR(pos.x, 1, 1e-4);
  EXPECT_NEAR(pos.y, 2, 1e-4);
  EXPECT_NEAR(pos.z, 3, 1e-4);
  EXPECT_EQ(o.parent(), &p);
  // Passing false keeps the local pose instead, and without a parent local and world positions
  // coincide.
  o.transform().setParent(nullptr, false);
  EXPECT_NEAR(o.transform().position().x, o.transform().localPosition().x, 1e-6);
  p.transform().setParent(&o.transform());  // never under its own subtree... allowed here: o is no longer a child
  EXPECT_EQ(p.parent(), &o);
  // p is now under o, so this call changes nothing and o stays a root.
  o.transform().setParent(&p.transform());  // a cycle: refused
  EXPECT_EQ(o.parent(), nullptr);
}

}  // namespace

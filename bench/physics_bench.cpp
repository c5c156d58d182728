// Physics steps: 1,000 moving bodies among 200 trigger volumes, 50 fixed
// steps through the engine (sync, Bullet step, write-back, trigger notices to
// a receiver on every object), against Bullet stepping an equivalent world
// on its own. Goal: the engine's steps cost at most 1.25 times Bullet's.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_module.h"
#include "platform/scene/transform.h"
#include "stopwatch.h"

namespace plat::bench {
namespace {

constexpr int kBodies = 1'000;
constexpr int kVolumes = 200;
constexpr int kSteps = 50;
// Edge length of a volume. 200 cubes of edge 6 cover at most 43,200 of the 216,000 cubic units of
// the starting space, about a fifth, so overlaps with bodies are common.
constexpr float kVolumeSize = 6;
constexpr float kBodyRadius = 0.5f;
constexpr float kSpace = 60;  // the cube that everything starts in

// Does the least a receiver can do, one addition per notice, so that the measured time is the
// engine's delivery and not the work of the handler.
class TouchCounter : public Component {
  PLAT_COMPONENT(TouchCounter)
 public:
  int count = 0;
  void onTriggerEnter(Collider&) override { ++count; }
  void onTriggerStay(Collider&) override { ++count; }
  void onTriggerLeave(Collider&) override { ++count; }
};

PLAT_REGISTER(TouchCounter, r) {}

struct Layout {
  std::vector<Vec3> volumes, bodies, velocities;
};

Layout makeLayout() {
  // The fixed seed gives the same layout on each run with the same standard library. Both worlds
  // are built from one Layout, so they start from equal positions and velocities.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> place(0, kSpace), speed(-5, 5);
  Layout l;
  for (int i = 0; i < kVolumes; ++i) l.volumes.push_back({place(rng), place(rng), place(rng)});
  for (int i = 0; i < kBodies; ++i) {
    l.bodies.push_back({place(rng), place(rng), place(rng)});
    l.velocities.push_back({speed(rng), speed(rng), speed(rng)});
  }
  return l;
}

void buildScene(Engine& engine, const Layout& l) {
  World& world = engine.world();
  for (Vec3 at : l.volumes) {
    auto& o = world.createObject("volume");
    o.transform().setPosition(at);
    auto& box = o.add<BoxCollider>();
    box.setSize(Vec3::one() * kVolumeSize);
    box.setTrigger(true);
    o.add<TouchCounter>();
  }
  for (size_t i = 0; i < l.bodies.size(); ++i) {
    auto& o = world.createObject("body");
    o.transform().setPosition(l.bodies[i]);
    auto& rb = o.add<RigidBody>();
    // Matches the reference world, which has zero gravity and keeps Bullet's default of no
    // damping.
    rb.setUseGravity(false);
    rb.setAngularDrag(0);
    rb.setVelocity(l.velocities[i]);
    o.add<SphereCollider>().setRadius(kBodyRadius);
    o.add<TouchCounter>();
  }
}

// The same objects in a bare Bullet world.
struct ReferenceWorld {
  BulletWorld bullet;
  // Bullet's box takes half extents: an edge of 6 becomes 3 along each axis, while setSize above
  // is given the full edge.
  btBoxShape volumeShape{btVector3(1, 1, 1) * (kVolumeSize / 2)};
  btSphereShape bodyShape{kBodyRadius};
  std::vector<std::unique_ptr<btCollisionObject>> volumes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  explicit ReferenceWorld(const Layout& l) {
    bullet.world.setGravity(btVector3(0, 0, 0));
    for (Vec3 at : l.volumes) {
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(&volumeShape);
      // Overlaps are still found, but bodies pass through without being pushed, as with a trigger.
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      bullet.world.addCollisionObject(o.get());
      volumes.push_back(std::move(o));
    }
    btVector3 inertia;
    // For mass 1 and radius 0.5 a solid sphere gives 0.4 * 1 * 0.25 = 0.1 about each axis.
    bodyShape.calculateLocalInertia(1, inertia);
    for (size_t i = 0; i < l.bodies.size(); ++i) {
      // With no motion state, Bullet takes the starting position from m_startWorldTransform, set
      // below.
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &bodyShape, inertia);
      Vec3 at = l.bodies[i], v = l.velocities[i];
      info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z));
      auto b = std::make_unique<btRigidBody>(info);
      b->setLinearVelocity(btVector3(v.x, v.y, v.z));
      bullet.world.addRigidBody(b.get());
      bodies.push_back(std::move(b));
    }
  }
  // Runs before the members are destroyed, so objects leave the world while they still exist. The
  // world is declared first and therefore destroyed last; without this it would still hold
  // pointers to freed objects.
  ~ReferenceWorld() {
    for (auto& b : bodies) bullet.world.removeRigidBody(b.get());
    for (auto& v : volumes) bullet.world.removeCollisionObject(v.get());
  }
};

void BM_PhysicsStepsWithNotices(benchmark::State& state) {
  const Layout layout = makeLayout();
  double engineSeconds = 0, bulletSeconds = 0;
  bool referenceFirst = false;  // alternated, so neither side always runs on a warm cache
  for (auto _ : state) {
    double ours = 0, theirs = 0;
    // Builds a new engine for each iteration, so both sides start from the same layout again.
    // Building, start steps and teardown lie outside the timed part.
    auto runEngine = [&] {
      Engine engine;
      buildScene(engine, layout);
      engine.runPendingStarts();
      PhysicsModule::of(engine)->scene().sync();  // adds everything to Bullet, as the reference is built
      ours = secondsFor([&] {
        for (int i = 0; i < kSteps; ++i) engine.runFrame(Engine::kPhysicsStep);
      });
    };
    auto runReference = [&] {
      ReferenceWorld reference(layout);
      theirs = secondsFor([&] {
        // With 0 as the maximum number of substeps, Bullet makes one step of exactly the given
        // length and does not gather time or interpolate.
        for (int i = 0; i < kSteps; ++i)
          reference.bullet.world.stepSimulation(Engine::kPhysicsStep, 0, Engine::kPhysicsStep);
      });
    };
    if (referenceFirst) runReference();
    runEngine();
    if (!referenceFirst) runReference();
    referenceFirst = !referenceFirst;
    // The benchmark's own time is the engine's alone; Bullet's appears only in the counters.
    state.SetIterationTime(ours);
    engineSeconds += ours;
    bulletSeconds += theirs;
  }
  double n = static_cast<double>(state.iterations());
  // Taken from the totals: 1.2 means the engine's steps cost 20 percent more than Bullet's.
  state.counters["ratio"] = engineSeconds / bulletSeconds;
  state.counters["engine_ms"] = engineSeconds / n * 1e3;
  state.counters["bullet_ms"] = bulletSeconds / n * 1e3;
}

// An even count, so each side goes first ten times.
BENCHMARK(BM_PhysicsStepsWithNotices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace plat::bench

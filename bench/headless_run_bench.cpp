// A headless run of a small scene: 100 wandering objects, each choosing a new
// heading every 0.5 to 2 s in a sequence, with two turning children apiece
// (300 objects, 300 per-frame steps, 100 sequences). Reports simulated
// seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/scene/transform.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "stopwatch.h"

namespace plat::bench {
namespace {

constexpr int kWanderers = 100;
constexpr int kTurntablesEach = 2;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kRunSeconds = 10;

class Turntable : public Component {
  PLAT_COMPONENT(Turntable)
 public:
  float degreesPerSecond = 45;
  void onFrame() override { transform().rotate(Vec3::up(), degreesPerSecond * Time::delta()); }
};

class Wanderer : public Component {
  PLAT_COMPONENT(Wanderer)
 public:
  float speed = 1.5f;
  Random random;
  Vec3 heading = Vec3::forward();

  void onStart() override { startSequence(chooseHeadings()); }
  // The heading is a world direction, so the move is made in world space; the turntables are
  // children and are carried along.
  void onFrame() override { transform().translate(heading * (speed * Time::delta()), Space::World); }

  Sequence chooseHeadings() {
    for (;;) {
      // The wait comes before the first draw, so a wanderer goes straight forward for its first
      // 0.5 to 2 s.
      co_await plat::seconds(random.range(0.5f, 2.0f));
      // A y of 0 keeps the movement level. Normalizing makes the speed independent of the draw:
      // (0.3, 0, 0.4) has length 0.5 and becomes (0.6, 0, 0.8).
      heading = Vec3{random.range(-1.0f, 1.0f), 0, random.range(-1.0f, 1.0f)}.normalized();
    }
  }
};

PLAT_REGISTER(Turntable, r) { r.field("degreesPerSecond", &Turntable::degreesPerSecond); }
PLAT_REGISTER(Wanderer, r) { r.field("speed", &Wanderer::speed); }

void buildScene(World& world) {
  for (int i = 0; i < kWanderers; ++i) {
    SceneObject& wanderer = world.createObject("wanderer " + std::to_string(i));
    // Seeded before the first frame, since onStart starts the sequence that draws from it. The
    // seeds run from 1 to 100, giving each wanderer its own repeatable path.
    wanderer.add<Wanderer>().random.seed(static_cast<uint64_t>(i) + 1);
    for (int t = 0; t < kTurntablesEach; ++t) {
      SceneObject& child = world.createObject("turntable " + std::to_string(t), &wanderer);
      child.transform().setLocalPosition({t ? 0.5f : -0.5f, 1, 0});
      // The two children turn at 30 and 45 degrees per second.
      child.add<Turntable>().degreesPerSecond = 30.0f + 15.0f * static_cast<float>(t);
    }
  }
}

void BM_HeadlessRun(benchmark::State& state) {
  Engine engine;
  buildScene(engine.world());
  engine.runFrame(kFrameSeconds);  // start steps

  double wallSeconds = 0;
  // The engine is kept between iterations, so each one simulates the next 10 s of the same world.
  for (auto _ : state) {
    double run = secondsFor([&] { engine.runFor(kRunSeconds, kFrameSeconds); });
    state.SetIterationTime(run);
    wallSeconds += run;
  }
  // Four iterations in 0.5 s of wall time give 10 * 4 / 0.5 = 80 simulated seconds per second.
  state.counters["sim_s_per_wall_s"] = kRunSeconds * static_cast<double>(state.iterations()) / wallSeconds;
}

BENCHMARK(BM_HeadlessRun)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plat::bench

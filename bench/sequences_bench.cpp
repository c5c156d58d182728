// Sequences: 10,000 live sequences, each looping on a wait of its own length
// (1 ms to 1 s, seeded), for 10 s of game time at 60 frames a second; the
// engine's frames against the same resumptions from a bare heap of coroutine
// handles. Goal: the engine costs at most 1.5 times the bare heap.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bare_timers.h"
#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/time/random.h"
#include "stopwatch.h"

namespace plat::bench {
namespace {

constexpr int kSequences = 10'000;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFrames = 600;  // 10 s

// Counts into one shared total, as the bare loop does, so that both sides do
// the same work between waits.
class LoopingWaiter : public Component {
  PLAT_COMPONENT(LoopingWaiter)
 public:
  Sequence waitLoop(float seconds, uint64_t* resumptions) {
    for (;;) {
      co_await plat::seconds(seconds);
      ++*resumptions;
    }
  }
};

PLAT_REGISTER(LoopingWaiter, r) {}

// Not below 1 ms: a wait of 0 means "next frame", which the bare heap lacks.
std::vector<float> randomWaits() {
  Random random(42);
  std::vector<float> waits(kSequences);
  for (float& w : waits) w = random.range(0.001f, 1.0f);
  return waits;
}

struct RunResult {
  double seconds = 0;
  double startTime = 0;
  uint64_t resumptions = 0;
};

// The result is made first: the sequences count into it until the engine ends.
RunResult runEngine(const std::vector<float>& waits) {
  RunResult result;
  Engine engine;
  std::vector<LoopingWaiter*> waiters;
  for (int i = 0; i < kSequences; ++i)
    waiters.push_back(&engine.world().createObject("waiter " + std::to_string(i)).add<LoopingWaiter>());
  engine.runFrame(kFrameSeconds);  // start steps, and the unused step lists emptied
  for (int i = 0; i < kSequences; ++i) waiters[i]->startSequence(waiters[i]->waitLoop(waits[i], &result.resumptions));

  result.startTime = engine.now();
  result.seconds = secondsFor([&] { engine.runFrames(kFrames, kFrameSeconds); });
  return result;
}

RunResult runBareHeap(const std::vector<float>& waits, double startTime) {
  RunResult result;
  result.startTime = startTime;
  BareTimers timers(startTime);
  for (float w : waits) timers.own(bareWaitLoop(timers, w, result.resumptions));
  result.seconds = secondsFor([&] {
    for (int f = 0; f < kFrames; ++f) timers.advance(kFrameSeconds);
  });
  return result;
}

void BM_Sequences(benchmark::State& state) {
  const std::vector<float> waits = randomWaits();
  double engineSeconds = 0, bareSeconds = 0;
  uint64_t resumptions = 0;
  for (auto _ : state) {
    RunResult engine = runEngine(waits);
    RunResult bare = runBareHeap(waits, engine.startTime);
    if (engine.resumptions != bare.resumptions) {
      state.SkipWithError("the engine and the bare heap resumed a different number of times");
      return;
    }
    state.SetIterationTime(engine.seconds);
    engineSeconds += engine.seconds;
    bareSeconds += bare.seconds;
    resumptions = engine.resumptions;
  }
  state.counters["ratio"] = engineSeconds / bareSeconds;
  state.counters["resumptions"] = static_cast<double>(resumptions);
  state.counters["engine_ns_per_resume"] =
      engineSeconds / static_cast<double>(state.iterations()) / static_cast<double>(resumptions) * 1e9;
  state.counters["bare_ns_per_resume"] =
      bareSeconds / static_cast<double>(state.iterations()) / static_cast<double>(resumptions) * 1e9;
}

BENCHMARK(BM_Sequences)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plat::bench

// Per-frame steps: one engine frame over 10,000 components with a per-frame
// step, against a plain loop making the same virtual calls on the same
// objects. Goal: the frame costs at most 1.3 times the loop.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/time/time.h"
#include "stopwatch.h"
#include "virtual_calls.h"

namespace plat::bench {
namespace {

constexpr int kComponents = 10'000;
constexpr float kFrameSeconds = 1.0f / 60.0f;

class FrameTicker : public Component {
  PLAT_COMPONENT(FrameTicker)
 public:
  float elapsed = 0;
  void onFrame() override { elapsed += Time::delta(); }
};

PLAT_REGISTER(FrameTicker, r) {}

void BM_FrameSteps(benchmark::State& state) {
  Engine engine;
  std::vector<Component*> tickers;
  tickers.reserve(kComponents);
  for (int i = 0; i < kComponents; ++i)
    tickers.push_back(&engine.world().createObject("ticker " + std::to_string(i)).add<FrameTicker>());
  // Start steps run, and the late and physics lists drop the classes that
  // have no such step: from here on a frame is the steady state.
  engine.runFrame(kFrameSeconds);

  double frameSeconds = 0, loopSeconds = 0;
  for (auto _ : state) {
    double frame = secondsFor([&] { engine.runFrame(kFrameSeconds); });
    double loop = secondsFor([&] { callOnFrameOfEach(tickers); });
    state.SetIterationTime(frame);
    frameSeconds += frame;
    loopSeconds += loop;
  }
  state.counters["ratio"] = frameSeconds / loopSeconds;
  state.counters["frame_us"] = frameSeconds / static_cast<double>(state.iterations()) * 1e6;
  state.counters["loop_us"] = loopSeconds / static_cast<double>(state.iterations()) * 1e6;
}

BENCHMARK(BM_FrameSteps)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plat::bench

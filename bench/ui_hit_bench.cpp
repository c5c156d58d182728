// Hit testing: a click through the UI's routing on a canvas of 2,000
// buttons (20 panels of 100, each button a Panel, an Image and a Button),
// aimed at the first button drawn, so the search passes every element on
// top of it. A click is a press and a release from outside the frame
// (plat::Ui); each lays the canvas out once and then finds the element
// under the pointer. Reported, no goal:
// click_ns (the whole click), layout_ns (one layout of the canvas) and
// lookup_ns (one search of the laid-out hits).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_module.h"
#include "stopwatch.h"

namespace plat::bench {
namespace {

constexpr int kGroups = 20;
constexpr int kButtonsPerGroup = 100;

Panel& addPanel(SceneObject& o, Vec2 at, Vec2 size) {
  Panel& p = o.add<Panel>();
  p.anchorMin = p.anchorMax = {0, 0};
  p.sizeDelta = size;
  p.setAnchoredPosition(at);
  return p;
}

void BM_UiHitTest(benchmark::State& state) {
  Engine engine;
  World& world = engine.world();
  SceneObject& root = world.createObject("Canvas");
  root.add<Canvas>();
  SceneObject* first = nullptr;
  int clicks = 0;
  for (int g = 0; g < kGroups; ++g) {
    SceneObject& group = world.createObject("Group " + std::to_string(g), &root);
    // Side by side: only the first group lies under the clicked point.
    addPanel(group, {960.0f + 300.0f * static_cast<float>(g), 540}, {1920, 1080});
    for (int i = 0; i < kButtonsPerGroup; ++i) {
      SceneObject& b = world.createObject("Button " + std::to_string(i), &group);
      // Overlapping tiles: many elements share the clicked point.
      addPanel(b, {100.0f + static_cast<float>((i % 10) * 20), 100.0f + static_cast<float>((i / 10) * 20)}, {150, 150});
      b.add<Image>();
      Button& button = b.add<Button>();
      if (!first) {
        first = &b;
        button.onClick.add(button, [&clicks] { ++clicks; });
      }
    }
  }
  engine.runFrame(1.0f / 60);
  UiModule& ui = *UiModule::of(engine);
  // The first button, where nothing lies on top of it.
  Vec2 at{30, 30};

  double clickSeconds = 0, layoutSeconds = 0, lookupSeconds = 0;
  SceneObject* found = nullptr;
  for (auto _ : state) {
    clickSeconds += secondsFor([&] {
      Ui::pointerDown(0, at);
      Ui::pointerUp(0, at);
    });
    layoutSeconds += secondsFor([&] { ui.refresh(); });
    lookupSeconds += secondsFor([&] { found = ui.elementAt(at); });
    benchmark::DoNotOptimize(found);
  }
  if (found != first || clicks != static_cast<int>(state.iterations())) state.SkipWithError("the click missed the button");
  double n = static_cast<double>(state.iterations());
  state.counters["click_ns"] = clickSeconds / n * 1e9;
  state.counters["layout_ns"] = layoutSeconds / n * 1e9;
  state.counters["lookup_ns"] = lookupSeconds / n * 1e9;
  state.counters["widgets"] = kGroups * kButtonsPerGroup;
}

BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plat::bench

// Scene load: a 5,000-object scene file (about 2.5 MB, three components per
// object) read, parsed and built into the world, against parsing the same
// text alone. Goal: load and build within 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "load_test_components.h"
#include "platform/engine/engine.h"
#include "platform/scene/file/scene_build.h"
#include "scene_file_writer.h"
#include "stopwatch.h"

namespace plat::bench {
namespace {

std::string tempScenePath() {
  // The process id keeps benchmark programs running at the same time from sharing a file.
  auto name = "lifesim_bench_scene_" + std::to_string(::getpid()) + ".json";
  return (std::filesystem::temp_directory_path() / name).string();
}

// Empty when the world holds the scene as written: every object, and the
// references between them resolved.
std::string checkBuilt(const World& world, const PropScene& shape) {
  if (world.objectCount() != static_cast<size_t>(shape.objectCount()))
    return "built " + std::to_string(world.objectCount()) + " objects, expected " +
           std::to_string(shape.objectCount());
  // The first object written, a room with id 1, serves as the sample for references: its target is
  // resolved only if the id in the file was matched to an object.
  SceneObject* room = world.findByName("room 1");
  PropLink* link = room ? room->get<PropLink>() : nullptr;
  if (!link || !link->target) return "'room 1' has no PropLink with its target set";
  return {};
}

void BM_SceneLoad(benchmark::State& state) {
  Engine engine;
  const PropScene shape;
  const std::string text = propSceneText(shape);
  const std::string path = tempScenePath();
  if (!writeTextFile(path, text)) {
    state.SkipWithError(("cannot write " + path).c_str());
    return;
  }

  double loadSeconds = 0, parseSeconds = 0;
  bool checked = false;
  for (auto _ : state) {
    std::vector<LoadIssue> problems;
    bool loaded = false;
    double load = secondsFor([&] { loaded = loadSceneFile(engine.world(), path, problems); });
    // An empty text means success. The built world is examined after the first load only; a failed
    // load reports its first problem, or a general message when none was recorded.
    std::string failure = loaded ? (checked ? "" : checkBuilt(engine.world(), shape))
                                 : (problems.empty() ? "the load failed" : problems.front().text());
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
    checked = true;
    // Done outside the timed part, so taking the scene down does not count as loading.
    engine.world().unloadScene();

    Node root;
    std::vector<LoadIssue> parseProblems;
    bool parsed = false;
    // Parses the text already in memory, so the difference from the load time covers reading the
    // file as well as building the objects.
    double parse = secondsFor([&] { parsed = parseJson(text, path, root, parseProblems); });
    if (!parsed) {
      state.SkipWithError("the scene text did not parse");
      break;
    }
    state.SetIterationTime(load);
    loadSeconds += load;
    parseSeconds += parse;
  }
  // Failures in the loop break rather than return, so the temporary file is removed after them
  // too.
  std::filesystem::remove(path);
  // A failure in the first iteration leaves no parse time, and the divisions below need one.
  if (state.iterations() == 0 || parseSeconds == 0) return;

  const double runs = static_cast<double>(state.iterations());
  const double megabytes = static_cast<double>(text.size()) / 1e6;
  state.counters["file_MB"] = megabytes;
  state.counters["load_ms"] = loadSeconds / runs * 1e3;
  state.counters["parse_ms"] = parseSeconds / runs * 1e3;
  // For example, 2.5 MB parsed 10 times in 0.25 s gives 100 MB per second.
  state.counters["parse_MB_per_s"] = megabytes * runs / parseSeconds;
  state.counters["ratio"] = loadSeconds / parseSeconds;
}

BENCHMARK(BM_SceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plat::bench

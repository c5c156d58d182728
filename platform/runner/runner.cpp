/*
 * Runs one scene without a window, for a set time or under a script, and reports how it ended. The
 * public entry sets up the process-wide state (content root, log, clock) and restores it; inside
 * it preferences and the random seed are prepared, then an engine is built, the scene loaded and
 * the frames run. Loading problems are explained by remembering the log's length beforehand and
 * quoting the first line added since.
 */
#include "platform/runner/runner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/content.h"
#include "platform/engine/engine.h"
#include "platform/input/input_module.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/datetime.h"
#include "platform/time/random.h"

namespace plat {
namespace {

void printLine(std::string_view line) {
  // Written by length, since a string_view need not end in a zero byte. The flush makes each line
  // visible at once, even if the run ends abruptly.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

class SceneLoadTrace : public EngineModule {
 public:
  void sceneLoaded(Engine& engine) override {
    printLine("scene: loaded '" + engine.scenes().activeName() + "' (" + std::to_string(engine.world().objectCount()) +
              " objects)");
  }
};

// The first line logged since `mark` (the log is cleared when a run begins),
// without the engine's tag; `fallback` when there is none.
std::string firstLineSince(size_t mark, std::string fallback) {
  const auto& lines = Log::lines();
  // Nothing was logged after the mark, so there is no line to quote.
  if (mark >= lines.size()) return fallback;
  std::string_view line = lines[mark];
  if (line.starts_with("[engine] ")) line.remove_prefix(9);
  return std::string(line);
}

bool loggedSince(size_t mark, std::string_view prefix) {
  const auto& lines = Log::lines();
  for (size_t i = mark; i < lines.size(); ++i)
    if (lines[i].starts_with(prefix)) return true;
  return false;
}

bool readWholeFile(const std::string& path, std::string& text) {
  // Binary mode keeps the bytes as they are, without line end translation. An empty file reads as
  // empty text and succeeds.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

RunResult loadScene(Engine& engine, const RunOptions& o) {
  SceneManager& scenes = engine.scenes();
  // Content-relative, as the scene files it names.
  const std::string registry = "scenes.json";
  std::error_code ec;
  // The scene list is optional, as --map may name the scenes. The error_code form reports a failed
  // lookup as false instead of throwing.
  if (std::filesystem::exists(Content::resolve(registry), ec)) {
    size_t mark = Log::lines().size();
    if (!scenes.readRegistry(registry)) return {2, firstLineSince(mark, "cannot read the scene list " + registry)};
  }
  for (auto& [name, file] : o.maps) scenes.registerScene(name, file);

  // A new mark, so that lines from reading the scene list are not quoted as the reason for a
  // failed load.
  size_t mark = Log::lines().size();
  if (!o.sceneFile.empty()) {
    // The file name without folder and extension serves as the scene's name: "levels/town.json"
    // gives "town".
    std::string name = std::filesystem::path(o.sceneFile).stem().string();
    if (!scenes.loadFileNow(o.sceneFile, name))
      return {2, "scene file " + o.sceneFile + " could not be loaded: " + firstLineSince(mark, "no reason given")};
    return {};
  }
  if (!scenes.known(o.scene))
    return {2, "scene '" + o.scene + "' is neither in " + Content::resolve(registry) + " nor given by --map"};
  scenes.load(o.scene);
  // A frame is run before the log is searched for a failure. It comes on top of the frames play()
  // counts.
  engine.runFrame(1.0f / static_cast<float>(o.fps));
  // Failure is recognised by the wording of the log line, so this text has to stay in step with
  // the message the engine logs.
  if (loggedSince(mark, "[engine] scene '" + o.scene + "' could not be loaded"))
    return {2, "scene '" + o.scene + "' could not be loaded: " + firstLineSince(mark, "no reason given")};
  return {};
}

RunResult play(Engine& engine, const RunOptions& o) {
  if (RunResult loaded = loadScene(engine, o); loaded.exitCode != 0) return loaded;
  float frameSeconds = 1.0f / static_cast<float>(o.fps);
  if (o.script.empty()) {
    // 2.5 seconds at 60 frames a second give 150 frames; with neither option it is one second, so
    // 60.
    int frames = o.frames >= 0 ? o.frames : static_cast<int>(std::llround((o.seconds >= 0 ? o.seconds : 1.0) * o.fps));
    engine.runFrames(frames, frameSeconds);
    return {0, "ran " + std::to_string(frames) + " frames"};
  }
  std::string text;
  if (!readWholeFile(o.script, text)) return {2, "cannot read the script " + o.script};
  ScriptRunner script(engine, o.fps);
  if (o.trace) script.setTrace(printLine);
  if (!script.load(text, o.script)) return script.result();
  // --frames comes first, then --seconds turned into frames; -1 stands for no limit.
  int64_t limit = o.frames >= 0 ? o.frames : o.seconds >= 0 ? std::llround(o.seconds * o.fps) : -1;
  return script.run(limit);
}

RunResult runWithPrefs(const RunOptions& o) {
  if (o.prefs.empty()) {
    Prefs::useMemory();
  } else if (size_t mark = Log::lines().size(); !Prefs::openFile(o.prefs)) {
    return {2, "cannot keep preferences in " + o.prefs + ": " + firstLineSince(mark, "no reason given")};
  }
  // Seeded before the engine exists, so random draws made while the scene loads can be repeated
  // too.
  Random::global().seed(o.seed);
  RunResult result;
  {
    // The inner block destroys the engine before the preferences are closed, so anything it does
    // while shutting down still finds them open.
    Engine engine;
    engine.setTargetFrameRate(o.fps);
    InputModule::ensure(engine);
    // Added before play(), so that the first scene load is traced as well.
    if (o.trace) engine.addModule<SceneLoadTrace>();
    result = play(engine, o);
  }
  Prefs::close();
  return result;
}

}  // namespace

RunResult runHeadless(const RunOptions& o) {
  // Checked before any shared state is touched, so this early return has nothing to undo.
  if (std::string error; !checkRunOptions(o, error)) return {2, error};
  std::string previousRoot = Content::root();
  if (!o.content.empty()) Content::setRoot(o.content);
  Log::clear();
  // Set after the log is cleared and removed once the run is over, so only this run's lines are
  // printed.
  if (o.trace) Log::setListener([](std::string_view line) { printLine("log: " + std::string(line)); });
  RunResult result = runWithPrefs(o);
  Log::setListener({});
  // A script's `clock` command leaves the clock pinned; this keeps it from leaking into the next
  // run in the same process.
  WallClock::useSystem();
  Content::setRoot(previousRoot);
  return result;
}

}  // namespace plat

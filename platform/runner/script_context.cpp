/*
 * Answers what a running step asks of the engine: which object a path names, how many frames a
 * time takes, and what to say when a path leads nowhere. Paths are looked up in the engine's world
 * at each call. The script position that trace() puts in front of its text is set by ScriptRunner
 * before it calls a step.
 */
#include "platform/runner/script_context.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/suggest.h"
#include "platform/engine/engine.h"

namespace plat {

// A rate of 0 or less becomes 60, which keeps frameSeconds() from dividing by zero.
ScriptContext::ScriptContext(Engine& engine, int fps) : engine_(&engine), fps_(fps > 0 ? fps : 60) {}

World& ScriptContext::world() const { return engine_->world(); }

int64_t ScriptContext::framesFor(double seconds) const {
  constexpr double kMostFrames = 1e12;  // far beyond any run, and far from overflowing a frame count
  // Clamped before rounding, since llround has no defined result for a value outside its range.
  // Halves round away from zero: 0.125 s at 60 fps is 7.5 frames and gives 8.
  return std::llround(std::clamp(seconds * fps_, -kMostFrames, kMostFrames));
}

SceneObject* ScriptContext::find(std::string_view path) const { return world().findPath(path); }

static std::vector<std::string> namesOf(const std::vector<std::unique_ptr<SceneObject>>& objects) {
  std::vector<std::string> names;
  for (auto& o : objects) names.push_back(o->name());
  return names;
}

std::string ScriptContext::missing(std::string_view path) const {
  std::string_view rest = path;
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  // Walk down as far as the path exists, then help with the first bad name.
  const std::vector<std::unique_ptr<SceneObject>>* level = &world().roots();
  std::string reached;
  while (true) {
    size_t slash = rest.find('/');
    std::string_view head = rest.substr(0, slash);
    SceneObject* next = nullptr;
    for (auto& o : *level)
      if (o->name() == head) next = o.get();
    // For Root/Doro/Knob the first pass steps into Root, the second stops at Doro, and the
    // suggestions are the names of Root's children.
    if (!next) {
      std::string where = reached.empty() ? std::string("at the root") : "under '" + reached + "'";
      return "no object at '" + std::string(path) + "': none named '" + std::string(head) + "' " + where +
             suggestionText(head, namesOf(*level));
    }
    // The last part was found as well, so the path is not missing after all.
    if (slash == std::string_view::npos) return "'" + std::string(path) + "' is there";
    reached = next->path();
    level = &next->children();
    rest = rest.substr(slash + 1);
  }
}

void ScriptContext::trace(std::string_view text) const {
  if (traceSink_) traceSink_(where_ + ": " + std::string(text));
}

}  // namespace plat

/*
 * Puts scene loading, prefab instancing and file checking on top of FileBuild, which does the
 * actual work. SceneBuild only forwards to it and can be stepped over several calls, while the
 * free functions run a local build to its end and copy its issues out before it is destroyed.
 */
#include "platform/scene/file/scene_build.h"

#include "platform/engine/engine.h"
#include "platform/scene/file/file_build.h"
#include "platform/scene/file/issue_list.h"

namespace plat {

// Kept behind a pointer so that users of the header need not know FileBuild.
struct SceneBuild::State {
  FileBuild build;
};

SceneBuild::SceneBuild(World& world, std::string file)
    : s_(new State{FileBuild(world, std::move(file), FileBuild::Kind::Scene, nullptr)}) {}

SceneBuild::SceneBuild(World& world, std::string fileLabel, Node parsed)
    : s_(new State{FileBuild(world, std::move(fileLabel), std::move(parsed), FileBuild::Kind::Scene, nullptr)}) {}

// Defined here because deleting the State needs its complete type, which the header lacks.
SceneBuild::~SceneBuild() = default;

bool SceneBuild::step(int objectBudget) { return s_->build.step(objectBudget); }
float SceneBuild::progress() const { return s_->build.progress(); }
bool SceneBuild::failed() const { return s_->build.failed(); }
const std::vector<LoadIssue>& SceneBuild::issues() const { return s_->build.issues(); }
bool SceneBuild::finish() { return s_->build.finish(); }

static void append(std::vector<LoadIssue>& to, const std::vector<LoadIssue>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

bool loadSceneFile(World& world, const std::string& file, std::vector<LoadIssue>& issues) {
  SceneBuild build(world, file);
  const bool ok = build.finish();
  // Issues are added to the caller's list, after whatever it already holds, on success as on
  // failure.
  append(issues, build.issues());
  return ok;
}

SceneObject* instantiatePrefab(World& world, const std::string& file, SceneObject* parent, std::vector<LoadIssue>& issues) {
  FileBuild build(world, file, FileBuild::Kind::Prefab, parent);
  const bool ok = build.finish();
  append(issues, build.issues());
  // The root is asked for only after a successful finish; a failed build gives nullptr and its
  // reasons in issues.
  return ok ? build.firstRoot() : nullptr;
}

bool validateFile(const std::string& file, std::vector<LoadIssue>& issues) {
  Engine* engine = Engine::currentOrNull();
  if (!engine) {
    // The text can still be checked; objects and components need a world.
    Node tree;
    // Without an engine the answer is false even for text that parses, since its objects stay
    // unchecked.
    if (!parseJsonFile(file, tree, issues)) return false;
    LoadIssue issue;
    issue.file = file;
    issue.message = "checking objects and components needs a running engine";
    addIssue(issues, std::move(issue));
    return false;
  }
  // Built dormant into the running world, never woken, removed again at the
  // end of the frame.
  FileBuild build(engine->world(), file, FileBuild::Kind::Scene, nullptr);
  const bool ok = build.complete();
  build.discard();
  append(issues, build.issues());
  return ok;
}

}  // namespace plat

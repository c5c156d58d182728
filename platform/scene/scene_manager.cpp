/*
 * Maps scene names to files and switches the world from one scene to another. load and
 * loadInBackground only record what is wanted; pollBackgroundLoad builds a slice of the background
 * scene, and applyPendingLoad makes the actual switch through switchTo. Poll has to run before
 * apply for a finished background load to switch in the same frame. loadFileNow skips the waiting
 * and switches during the call.
 */
#include "platform/scene/scene_manager.h"

#include "platform/core/content.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/file/scene_build.h"

namespace plat {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

bool SceneManager::readRegistry(const std::string& path) {
  Node root;
  std::vector<LoadIssue> issues;
  if (!parseJsonFile(path, root, issues)) {
    for (auto& i : issues) Log::engine(i.text());
    return false;
  }
  bool ok = true;
  auto complain = [&](const Node& at, const std::string& what) {
    Log::engine(path + ":" + std::to_string(at.line()) + ": " + what);
    // Reading goes on after a bad entry, so the good ones are still registered although the result
    // is false.
    ok = false;
  };
  if (!root.isObject()) {
    complain(root, "the scene list is an object {\"launch\": NAME, \"scenes\": {NAME: FILE}}");
    return false;
  }
  if (const Node* scenes = root.find("scenes"); scenes && scenes->isObject()) {
    for (auto& [name, file] : scenes->members()) {
      if (file.isString()) registerScene(name, file.asString());
      else complain(file, "scene '" + name + "' needs a file path text");
    }
  } else {
    complain(root, "missing \"scenes\": {NAME: FILE}");
  }
  // Read after the scenes, because known() can only find names that are registered by then.
  if (const Node* launch = root.find("launch")) {
    if (launch->isString() && known(launch->asString())) launch_ = launch->asString();
    else complain(*launch, "the launch scene must be one of the listed scenes");
  }
  return ok;
}

// Registering a name again replaces its file.
void SceneManager::registerScene(std::string name, std::string file) { files_[std::move(name)] = std::move(file); }

bool SceneManager::known(std::string_view name) const { return files_.find(name) != files_.end(); }

std::string SceneManager::fileOf(std::string_view name) const {
  auto it = files_.find(name);
  return it == files_.end() ? std::string() : it->second;
}

void SceneManager::load(std::string_view name) {
  if (!known(name)) {
    Log::engine("scene '" + std::string(name) + "' is not in the scene list; not loaded");
    return;
  }
  if (!pending_.empty() && pending_ != name)
    Log::engine("scene load '" + pending_ + "' replaced by '" + std::string(name) + "' in the same frame");
  pending_ = std::string(name);
}

std::shared_ptr<BackgroundLoad> SceneManager::loadInBackground(std::string_view name) {
  auto handle = std::make_shared<BackgroundLoad>();
  handle->name_ = std::string(name);
  if (!known(name)) {
    Log::engine("scene '" + std::string(name) + "' is not in the scene list; not loaded");
    // A handle that is done from the start lets a caller that waits for done() stop at once.
    handle->failed_ = handle->done_ = true;
    return handle;
  }
  background_ = handle;
  // The file is looked up now, so registering the name again later does not change what this build
  // reads.
  backgroundBuild_ = std::make_unique<SceneBuild>(engine_.world(), fileOf(name));
  return handle;
}

void SceneManager::pollBackgroundLoad() {
  if (!background_ || !backgroundBuild_) return;
  // Building fills the first 0.9 of the progress: half built shows 0.45. Fully built shows 0.9
  // while activation is held back and 1 once it is allowed, the value applyPendingLoad waits for.
  bool built = backgroundBuild_->step(budget_);
  // Done only once activation is allowed and it is switched in (at the end of
  // this frame); until then progress stops just short of 1.
  background_->progress_ = built ? 0.9f + 0.1f * (background_->allowActivation_ ? 1 : 0) : 0.9f * backgroundBuild_->progress();
  // step also returns true on failure. Both members are dropped so that applyPendingLoad finds
  // nothing to switch to, while the caller's handle keeps the flags.
  if (built && backgroundBuild_->failed()) {
    for (auto& i : backgroundBuild_->issues()) Log::engine(i.text());
    background_->failed_ = background_->done_ = true;
    background_.reset();
    backgroundBuild_.reset();
  }
}

bool SceneManager::switchTo(const std::string& file, const std::string& name, std::unique_ptr<SceneBuild> built) {
  // Listeners are told while the old scene still exists. A scene not built beforehand is built
  // only after the unload, in one go with a budget of about a billion objects per step.
  engine_.notifySceneUnloading();
  engine_.world().unloadScene();
  if (!built) {
    built = std::make_unique<SceneBuild>(engine_.world(), file);
    while (!built->step(1 << 30)) {
    }
  }
  bool ok = !built->failed() && built->finish();
  if (!ok) {
    for (auto& i : built->issues()) Log::engine(i.text());
    Log::engine("scene '" + name + "' could not be loaded from " + file);
  }
  // The old scene is gone by now, so the name changes and listeners are told even after a failure;
  // the return value tells the two apart.
  active_ = name;
  engine_.notifySceneLoaded();
  return ok;
}

bool SceneManager::loadFileNow(const std::string& file, std::string_view sceneName) {
  return switchTo(file, std::string(sceneName), nullptr);
}

void SceneManager::applyPendingLoad() {
  // Activation is tested again because it may have been withdrawn since the last poll. A
  // background load that is ready wins over a load asked for by name, which is dropped.
  if (background_ && backgroundBuild_ && background_->allowActivation_ && background_->progress_ >= 1.0f) {
    // Both are moved to locals first, so a load requested by a listener during the switch lands in
    // empty members and survives.
    auto handle = std::move(background_);
    auto build = std::move(backgroundBuild_);
    pending_.clear();
    switchTo(fileOf(handle->name_), handle->name_, std::move(build));
    handle->done_ = true;
    return;
  }
  if (pending_.empty()) return;
  std::string name = std::move(pending_);
  // A moved-from string has no defined content, so it is emptied explicitly.
  pending_.clear();
  // A load by name abandons a background load that is not ready to switch.
  background_.reset();
  backgroundBuild_.reset();
  switchTo(fileOf(name), name, nullptr);
}

}  // namespace plat

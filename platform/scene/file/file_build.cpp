/*
 * Takes one file from text to live objects in stages that can be spread over frames. step() parses
 * first and then works off the task stack; complete() finishes that and resolves references;
 * finish() wakes the roots, or removes everything if there was an issue. Objects stay dormant
 * until then, under the given parent or a temporary holder. Since other code may remove them
 * between calls, the roots are checked again before work continues.
 */
#include "platform/scene/file/file_build.h"

#include <algorithm>
#include <climits>

#include "platform/scene/file/issue_list.h"
#include "platform/scene/file/object_build.h"
#include "platform/scene/file/reference_resolve.h"
#include "platform/scene/file/scene_build.h"
#include "platform/scene/world.h"

namespace plat {

FileBuild::FileBuild(World& world, std::string file, Kind kind, SceneObject* parent)
    : build_(world, parent), file_(std::move(file)), kind_(kind) {}

FileBuild::FileBuild(World& world, std::string fileLabel, Node parsed, Kind kind, SceneObject* parent)
    : build_(world, parent), file_(std::move(fileLabel)), tree_(std::move(parsed)), kind_(kind), haveTree_(true) {}

FileBuild::~FileBuild() {
  if (!done_) discard();
}

// An early return leaves the task stack empty, so step() reports that nothing is left to build.
void FileBuild::begin() {
  begun_ = true;
  if (!haveTree_ && !parseJsonFile(file_, tree_, build_.issues)) return;
  FileScope& scope = build_.newScope(file_);
  const Node* objects = fileObjects(build_, scope, tree_, kind_ == Kind::Prefab);
  if (!objects) return;
  entries_ = countObjectEntries(*objects);
  // The holder must exist before the first task runs, since makeObject puts top objects under it.
  if (!build_.attachParent) {
    SceneObject& holder = build_.world.createDormant("loading " + file_, nullptr);
    build_.world.keepAcrossLoads(holder);
    build_.holder = &holder;
    holderMade_ = true;
  }
  queueObjects(build_, *objects, nullptr, true, scope, true);
}

// Something else removed objects of this build between slices (a scene
// unload, say): what is left cannot be finished.
bool FileBuild::rootsIntact() {
  const bool intact = std::all_of(build_.roots.begin(), build_.roots.end(), [](auto& r) { return r.get() != nullptr; }) &&
                      (!holderMade_ || build_.holder);
  // Noted once, however often this is asked. The issue also makes failed() true, so finish()
  // cannot wake a partial build.
  if (!intact && !lostRoots_) {
    lostRoots_ = true;
    LoadIssue issue;
    issue.file = file_;
    issue.message = "objects of this file were removed before it finished loading";
    addIssue(build_.issues, std::move(issue));
    build_.tasks.clear();
  }
  return intact;
}

bool FileBuild::step(int budget) {
  if (completed_ || done_) return true;
  if (!begun_) {
    begin();
    return build_.tasks.empty();
  }
  if (!rootsIntact()) return true;
  // The budget counts objects, not entries, and is at least 1 so that each slice can advance. With
  // 10 made and a budget of 5, building stops once 15 exist.
  const size_t stopAt = build_.objectsMade + static_cast<size_t>(std::max(1, budget));
  while (!build_.tasks.empty() && !build_.halted() && build_.objectsMade < stopAt) {
    buildNextObject(build_);
    ++entriesBuilt_;
  }
  if (build_.halted()) build_.tasks.clear();
  return build_.tasks.empty();
}

float FileBuild::progress() const {
  if (!begun_) return 0;
  if (completed_ || done_ || build_.tasks.empty()) return 1;
  constexpr float kParsed = 0.2f;  // the share of reading and parsing
  // With 5 of 20 entries built this gives 0.2 + 0.8 * 0.25 = 0.4. The floor of 1 avoids dividing
  // by zero.
  return kParsed + (1 - kParsed) * static_cast<float>(entriesBuilt_) / static_cast<float>(std::max<size_t>(entries_, 1));
}

bool FileBuild::complete() {
  if (!completed_) {
    while (!step(INT_MAX)) {
    }
    completed_ = true;
    // Waits until every object is built, because a reference may name one that comes later in the
    // file.
    resolveReferences(build_);
    sortIssues(build_.issues);
  }
  return !failed();
}

bool FileBuild::finish() {
  complete();
  if (done_) return woken_;
  if (!rootsIntact() || failed()) {
    discard();
    return false;
  }
  // Set before any root wakes, so a nested call to finish() returns at once instead of waking them
  // again.
  done_ = woken_ = true;
  // All in place before the first wakes: creation steps may look for the others.
  if (SceneObject* holder = build_.holder.get()) {
    for (auto& root : build_.roots) build_.world.reparent(*root.get(), nullptr);
    // Only after the roots have moved out, or they would be removed along with the holder.
    removeBuilt({holder});
  }
  for (auto& root : build_.roots)
    if (SceneObject* o = root.get()) build_.world.wake(*o);
  return true;
}

void FileBuild::discard() {
  done_ = true;
  build_.tasks.clear();
  std::vector<SceneObject*> doomed;
  if (SceneObject* holder = build_.holder.get()) {
    doomed.push_back(holder);
  } else {
    for (auto& root : build_.roots)
      if (SceneObject* o = root.get()) doomed.push_back(o);
  }
  removeBuilt(doomed);
}

// At once when nothing else waits for removal, so that counts and finds are
// right straight after a load; else at the end of the frame with the rest.
void FileBuild::removeBuilt(const std::vector<SceneObject*>& objects) {
  if (objects.empty()) return;
  World& world = build_.world;
  // Asked before removing, because these removals would themselves count as pending.
  const bool onlyThese = !world.removalsPending();
  for (SceneObject* o : objects) world.remove(*o);
  if (onlyThese) world.processRemovals();
}

SceneObject* FileBuild::firstRoot() const { return build_.roots.empty() ? nullptr : build_.roots.front().get(); }

}  // namespace plat

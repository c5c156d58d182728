#pragma once
// Building one scene or prefab file into the world: read and parse, build
// the objects dormant in slices, resolve references, then wake the roots or
// remove everything built when anything was wrong. SceneBuild, prefab
// instancing and validation are made of it.
#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/scene/file/build.h"

namespace plat {

class FileBuild {
 public:
  enum class Kind { Scene, Prefab };  // a prefab file holds exactly one root object

  FileBuild(World&, std::string file, Kind, SceneObject* parent);
  // From a tree parsed already; `fileLabel` names it in issues.
  FileBuild(World&, std::string fileLabel, Node parsed, Kind, SceneObject* parent);
  ~FileBuild();  // removes what was built and not woken
  FileBuild(const FileBuild&) = delete;
  FileBuild& operator=(const FileBuild&) = delete;

  // The first call reads and parses; each later one builds up to `budget`
  // objects. True when nothing is left to build.
  bool step(int budget);
  float progress() const;
  bool failed() const { return !build_.issues.empty(); }
  const std::vector<LoadIssue>& issues() const { return build_.issues; }

  // Builds the rest and resolves references. True when there was no issue.
  bool complete();
  // After complete(): wakes the roots in file order, or removes them all when
  // there was any issue. True when woken.
  bool finish();
  // After complete(): removes what was built without waking it.
  void discard();
  // The first root built (the instance of a prefab file).
  SceneObject* firstRoot() const;

 private:
  void begin();
  bool rootsIntact();
  void removeBuilt(const std::vector<SceneObject*>&);

  Build build_;
  std::string file_;
  Node tree_;
  Kind kind_;
  bool haveTree_ = false;
  bool begun_ = false;
  bool completed_ = false;
  bool done_ = false;  // woken or discarded
  bool woken_ = false;
  bool lostRoots_ = false;
  bool holderMade_ = false;
  size_t entries_ = 0;
  size_t entriesBuilt_ = 0;
};

}  // namespace plat

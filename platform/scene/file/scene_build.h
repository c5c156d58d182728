#pragma once
// Builds a scene file into the world: first every object and component
// (dormant: no lifecycle step runs), then references are resolved, then the
// roots are woken (creation and enable steps run). Building can be sliced
// over frames for background loading. The format: docs/scene-format.md.
//
// Until it is finished, a build keeps its roots under one dormant object
// that is kept across scene loads, so a background load survives the unload
// of the scene it replaces.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/scene/file/load_issue.h"

namespace plat {

class World;
class SceneObject;

class SceneBuild {
 public:
  // `file` is content-relative or absolute.
  SceneBuild(World&, std::string file);
  // From a tree parsed already (tools, tests); `fileLabel` names it in issues.
  SceneBuild(World&, std::string fileLabel, Node parsed);
  ~SceneBuild();  // abandons (removes) what was built and not finished

  // Reads, parses and builds up to `objectBudget` more objects. True when
  // there is nothing left to build (or it failed).
  bool step(int objectBudget);
  float progress() const;  // 0..1: file read, parsed, objects built
  bool failed() const;
  const std::vector<LoadIssue>& issues() const;

  // Resolves references and wakes the built roots. False (and nothing is
  // woken, everything built is removed) when any issue was found.
  bool finish();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// Builds and finishes at once.
bool loadSceneFile(World&, const std::string& file, std::vector<LoadIssue>& issues);

// Makes an object (and its subtree) from a prefab file under `parent`.
SceneObject* instantiatePrefab(World&, const std::string& file, SceneObject* parent, std::vector<LoadIssue>& issues);

// Checks a scene or prefab file without waking anything. True when clean.
bool validateFile(const std::string& file, std::vector<LoadIssue>& issues);

// JSON text with // and /* */ comments to a Node tree with line numbers.
// Limits nesting depth and size; a malformed text gives issues, never a crash.
bool parseJson(std::string_view text, const std::string& fileLabel, Node& out, std::vector<LoadIssue>& issues);
bool parseJsonFile(const std::string& file, Node& out, std::vector<LoadIssue>& issues);

}  // namespace plat

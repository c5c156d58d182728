#pragma once
// The state of building one content file into the world, shared by the
// object builder, the prefab instancer and the reference resolver. It is the
// ReadContext that field codecs report to.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/contexts.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/scene/file/load_issue.h"

namespace plat {

class Component;
class SceneObject;
class World;
struct FieldInfo;

// One file as built once: the scene, or one prefab instance. Ids and paths
// in a file reach only the objects of the same build of that file.
struct FileScope {
  std::string file;
  std::unordered_map<int, Ref<SceneObject>> ids;
  std::unordered_map<int, int> idLines;
  std::vector<std::pair<std::string, Ref<SceneObject>>> roots;  // by the names the file gives them
};

// What is being read, for messages and for the references it leaves waiting.
struct ReadPlace {
  FileScope* scope = nullptr;
  SceneObject* object = nullptr;
  int id = 0;
  std::string field;  // "Door.speed", or an object key such as "position"
  Component* component = nullptr;
  const FieldInfo* fieldInfo = nullptr;
};

struct DeferredReference {
  FileScope* scope;
  Node at;
  std::string wanted;
  std::function<bool(SceneObject*)> assign;
  Ref<SceneObject> object;
  int id;
  std::string field;
  Ref<Component> component;  // whose memory `assign` writes to
  const FieldInfo* fieldInfo;
};

// An object entry of a file waiting to be built.
struct BuildTask {
  const Node* node;
  Ref<SceneObject> parent;
  bool top;  // made dormant at the top of the build, woken at the end
  FileScope* scope;
  bool fileRoot;  // one of its file's root objects
};

// A prefab file being instanced: how it was named, and the file that is.
struct PrefabLink {
  std::string identity;
  std::string file;
};

class Build final : public ReadContext {
 public:
  static constexpr size_t kMaxObjects = size_t(1) << 20;
  static constexpr size_t kMaxPrefabNesting = 16;

  Build(World& world, SceneObject* attachParent) : world(world), attachParent(attachParent) {}

  void error(const Node& at, const std::string& message) override;
  void deferReference(const Node& at, std::string wanted, std::function<bool(SceneObject*)> assign) override;

  // A problem at `at` (may be null) in the place being read.
  void issue(const Node* at, std::string message);
  // An object at the top (dormant, under the holder or the attach parent) or
  // under `parent`.
  SceneObject& makeObject(std::string name, SceneObject* parent, bool top);
  // "Root/Door" as it will be once woken (without the holder); with an id,
  // "Root/Door (#4)".
  std::string pathOf(const SceneObject&) const;
  std::string describe(const SceneObject&, int id) const;
  // Forgets the references an earlier read of this field left waiting (at
  // index `from` or later): a later read (an override) replaces the memory
  // they would write to.
  void dropDeferred(const Component* component, const FieldInfo* field, size_t from);
  // Too many problems or objects: building stops.
  bool halted() const;
  FileScope& newScope(std::string file);

  World& world;
  SceneObject* attachParent;
  // Roots built for the top of the world wait under this object, kept across
  // scene loads: a background load survives the unload of the scene it
  // replaces.
  Ref<SceneObject> holder;
  std::vector<LoadIssue> issues;
  std::deque<FileScope> scopes;
  std::vector<DeferredReference> references;
  std::vector<Ref<SceneObject>> roots;  // made at the top, in file order
  std::vector<BuildTask> tasks;         // a stack: the next object to build is at the back
  std::vector<std::shared_ptr<const Node>> prefabTrees;  // parsed prefab files, kept while tasks point into them
  std::vector<PrefabLink> prefabChain;                    // the prefab files being instanced, outermost first
  size_t objectsMade = 0;
  bool tooManyObjects = false;
  ReadPlace here;
};

}  // namespace plat

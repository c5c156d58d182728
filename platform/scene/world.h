#pragma once
// The objects of the running scene (and those kept across scene loads):
// making, finding, copying and removing them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/scene/scene_object.h"

namespace plat {

class Engine;

class World {
 public:
  explicit World(Engine&);
  ~World();

  Engine& engine() const { return engine_; }

  // A new active object at the root, or under `parent` (local pose zero).
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // Made dormant: no lifecycle step runs until wake() (scene loading, copies).
  SceneObject& createDormant(std::string name, SceneObject* parent);
  void wake(SceneObject& root);

  // Copies a template: the subtree, every component and field; references
  // inside the subtree are re-pointed to the copy; the template's active flag
  // is kept. The copy keeps its local pose under `parent` (root if null).
  SceneObject& copy(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& copy(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

  // At the end of this frame, or after `delay` scaled seconds. Until then the
  // object is still counted among its parent's children, findable and updated.
  void remove(SceneObject&, float delaySeconds = 0);
  void remove(Component&, float delaySeconds = 0);
  // Moves an object under another parent (null: the root), last in order.
  void reparent(SceneObject&, SceneObject* newParent);
  int siblingIndex(const SceneObject&) const;
  void setSiblingIndex(SceneObject&, int index);
  // Survives scene loads (moved to the root when it is not).
  void keepAcrossLoads(SceneObject&);

  // Active objects only, in scene order; kept objects included.
  SceneObject* findByTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllByTag(std::string_view tag) const;
  // A name, or a path "Root/Child/Grandchild" from the root.
  SceneObject* findByName(std::string_view nameOrPath) const;
  template <class T>
  T* findFirst() const {
    T* found = nullptr;
    visitActive([&](SceneObject& o) {
      if (!found) found = o.get<T>();
      return found == nullptr;
    });
    return found;
  }
  // Any object, active or not, by path from the root (tests and scripts).
  SceneObject* findPath(std::string_view path) const;

  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  size_t objectCount() const { return objectCount_; }

  // Carries out the removals that are due (end of frame).
  void processRemovals();
  // Removes every object that is not kept across loads (scene teardown).
  void unloadScene();
  bool removalsPending() const { return !pendingObjects_.empty() || !pendingComponents_.empty(); }

  // Calls fn for each active object in scene order while it returns true.
  template <class F>
  void visitActive(F&& fn) const {
    for (auto& r : roots_)
      if (!visit(*r, fn)) return;
  }

 private:
  friend class SceneObject;
  template <class F>
  static bool visit(SceneObject& o, F& fn) {
    if (!o.activeInScene()) return true;
    if (!fn(o)) return false;
    for (size_t i = 0; i < o.children().size(); ++i)
      if (!visit(*o.children()[i], fn)) return false;
    return true;
  }
  SceneObject& makeObject(std::string name, SceneObject* parent, bool dormant);
  void adopt(std::unique_ptr<SceneObject>, SceneObject* parent, int index = -1);
  std::unique_ptr<SceneObject> takeOut(SceneObject&);
  void destroySubtrees(std::vector<SceneObject*> roots);

  Engine& engine_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Ref<SceneObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  uint64_t nextSerial_ = 1;
  size_t objectCount_ = 0;
};

}  // namespace plat

#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform, ordered
// children and components. Objects are made by the World (loader, copies,
// createObject) and removed by it at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace plat {

class Component;
class Transform;
class TypeInfo;
class World;
struct Arg;

class SceneObject : public Handled {
 public:
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  bool hasTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  // Takes effect at once: creation and enable steps, or disable steps (and
  // the stop of every sequence) run synchronously, down the subtree.
  void setActive(bool);
  bool activeSelf() const { return activeSelf_; }
  bool activeInScene() const { return activeInScene_; }
  bool removalPending() const { return removing_; }
  bool keptAcrossLoads() const;

  Transform& transform() const { return *transform_; }
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* child(int i) const;
  SceneObject* childByName(std::string_view) const;
  SceneObject& root();
  // "Root/Child/Grandchild" from the scene root.
  std::string path() const;

  template <class T, class... A>
  T& add(A&&... a) {
    auto c = std::make_unique<T>(std::forward<A>(a)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  Component& add(const TypeInfo&);  // by registration (loader, copies)

  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* getInParents() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  // Self first, then children depth-first in order.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInScene_ && parent_) return nullptr;
    if (T* t = get<T>()) return t;
    for (auto& c : children_)
      if (includeInactive || c->activeInScene_)
        if (T* t = c->getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  Component* getByType(const TypeInfo&, int index = 0) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls every component that has an operation of that name (no receiver
  // needed). Not delivered to an inactive object.
  void sendMessage(std::string_view op);
  void sendMessage(std::string_view op, const Arg&);

  uint64_t serial() const { return serial_; }
  World& world() const { return *world_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  SceneObject(World&, std::string name);
  void attach(std::unique_ptr<Component>);
  void refreshActive();
  std::unique_ptr<SceneObject> detachChild(SceneObject*);

  World* world_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInScene_ = false;
  bool dormant_ = false;  // being built: no lifecycle steps until woken
  bool removing_ = false;
  bool kept_ = false;
  uint64_t serial_ = 0;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
  Transform* transform_ = nullptr;
};

}  // namespace plat

/*
 * Owns the object tree and carries out its changes. An object is held by one unique_ptr, in roots_
 * or in its parent's children_; moves go through takeOut and adopt, which keep parent_ and the
 * lists in step. Removal has two stages: remove() flags and queues, and processRemovals() later
 * runs the shutdown handlers and frees the memory. Copies are built dormant, filled in a second
 * pass and woken last, so lifecycle steps see finished objects.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/contexts.h"
#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace plat {

World::World(Engine& engine) : engine_(engine) {}

// The pointers are gathered first because destroySubtrees erases from roots_. Kept objects go too,
// and the handlers still find the World's members in place.
World::~World() {
  std::vector<SceneObject*> all;
  for (auto& r : roots_) all.push_back(r.get());
  destroySubtrees(all);
}

SceneObject& World::makeObject(std::string name, SceneObject* parent, bool dormant) {
  std::unique_ptr<SceneObject> o(new SceneObject(*this, std::move(name)));
  SceneObject& ref = *o;
  // The flag must be set before refreshActive, or a dormant object would start its lifecycle here.
  // That call in turn needs the parent link made by adopt.
  ref.dormant_ = dormant;
  ++objectCount_;
  adopt(std::move(o), parent);
  ref.refreshActive();
  return ref;
}

SceneObject& World::createObject(std::string name, SceneObject* parent) { return makeObject(std::move(name), parent, false); }

SceneObject& World::createDormant(std::string name, SceneObject* parent) { return makeObject(std::move(name), parent, true); }

void World::wake(SceneObject& root) {
  root.dormant_ = false;
  root.refreshActive();
}

void World::adopt(std::unique_ptr<SceneObject> o, SceneObject* parent, int index) {
  o->parent_ = parent;
  auto& list = parent ? parent->children_ : roots_;
  // A negative index or one past the end appends: in a list of 3, both -1 and 5 put the object
  // last.
  if (index < 0 || index > static_cast<int>(list.size())) list.push_back(std::move(o));
  else list.insert(list.begin() + index, std::move(o));
}

std::unique_ptr<SceneObject> World::takeOut(SceneObject& o) {
  if (o.parent_) return o.parent_->detachChild(&o);
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == &o) {
      // Ownership leaves the slot before the erase, which would otherwise delete the object.
      std::unique_ptr<SceneObject> out = std::move(*it);
      roots_.erase(it);
      return out;
    }
  return nullptr;
}

void World::reparent(SceneObject& o, SceneObject* newParent) {
  if (o.parent_ == newParent) return;
  if (!newParent && o.kept_) return;
  std::unique_ptr<SceneObject> owned = takeOut(o);
  // An object moved under a parent shares that parent's fate, so it stops being kept; unloadScene
  // reads the flag on roots only.
  o.kept_ = false;
  adopt(std::move(owned), newParent);
  o.refreshActive();
}

int World::siblingIndex(const SceneObject& o) const {
  const auto& list = o.parent_ ? o.parent_->children_ : roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &o) return static_cast<int>(i);
  return -1;
}

// The index counts in the list without the object itself: in A, B, C, moving A to 1 gives B, A, C.
// Negative values become 0 here because adopt would take them as "append".
void World::setSiblingIndex(SceneObject& o, int index) {
  SceneObject* parent = o.parent_;
  std::unique_ptr<SceneObject> owned = takeOut(o);
  adopt(std::move(owned), parent, std::max(0, index));
}

// --- Copies -------------------------------------------------------------------

namespace {
// Maps each copied object or component to its counterpart. A pointer not in the map comes back
// unchanged, so references out of the subtree still lead to the original target.
class MapCopyContext : public CopyContext {
 public:
  std::unordered_map<const Handled*, Handled*> map;
  Handled* remap(Handled* original) override {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }
};

struct ComponentPair {
  const Component* from;
  Component* to;
};
}  // namespace

// First pass: makes the objects and components and records them in the map and in pairs, leaving
// component fields for copyTree. The root's active flag is also left to copyTree, which sets it
// once the pose is placed.
static SceneObject& cloneTree(World& world, const SceneObject& from, SceneObject* parent, bool root,
                              MapCopyContext& ctx, std::vector<ComponentPair>& pairs) {
  SceneObject& to = root ? world.createDormant(from.name(), parent) : world.createObject(from.name(), parent);
  to.setTag(from.tag());
  to.setLayer(from.layer());
  if (!root) to.setActive(from.activeSelf());
  Transform& t = to.transform();
  t.setLocalPosition(from.transform().localPosition());
  t.setLocalRotation(from.transform().localRotation());
  t.setLocalScale(from.transform().localScale());
  ctx.map[&from] = &to;
  ctx.map[&from.transform()] = &t;
  // Starts at 1 because slot 0 is the transform, which the new object already has and whose pose
  // was copied above.
  for (size_t i = 1; i < from.components().size(); ++i) {
    const Component* c = from.components()[i].get();
    // A skipped component gets no map entry, so a copied reference to it keeps pointing at the
    // original.
    if (c->removalPending() || !c->type().creatable()) continue;
    Component& copy = to.add(c->type());
    copy.setEnabled(c->enabled());
    ctx.map[c] = &copy;
    pairs.push_back({c, &copy});
  }
  for (auto& child : from.children()) cloneTree(world, *child, &to, false, ctx, pairs);
  return to;
}

// Builds the copy dormant, copies every field (re-pointing references), then
// lets `place` set its pose before it wakes.
template <class Place>
static SceneObject& copyTree(World& world, const SceneObject& original, SceneObject* parent, Place place) {
  MapCopyContext ctx;
  std::vector<ComponentPair> pairs;
  SceneObject& clone = cloneTree(world, original, parent, true, ctx, pairs);
  // Needs the complete map: a field on the root may refer to a component of the last child, which
  // exists only after cloneTree has returned.
  for (auto& [from, to] : pairs)
    for (const FieldInfo& f : from->type().fields()) f.copy(to, from, ctx);
  place(clone);
  clone.setActive(original.activeSelf());
  world.wake(clone);
  return clone;
}

SceneObject& World::copy(const SceneObject& original, SceneObject* parent) {
  return copyTree(*this, original, parent, [](SceneObject&) {});
}

// The pose is in world space, whatever the parent's own pose; the scale stays the template's local
// scale.
SceneObject& World::copy(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
  return copyTree(*this, original, parent, [&](SceneObject& clone) {
    clone.transform().setPosition(position);
    clone.transform().setRotation(rotation);
  });
}

// --- Removal ------------------------------------------------------------------

void World::remove(SceneObject& o, float delaySeconds) {
  // A delayed removal is not flagged here, so an immediate remove() in the meantime still takes
  // effect.
  if (delaySeconds > 0) {
    engine_.scheduler().removeLater(o, delaySeconds);
    return;
  }
  // A second call before the removal is carried out adds no second queue entry.
  if (o.removing_) return;
  o.removing_ = true;
  pendingObjects_.push_back(&o);
}

void World::remove(Component& c, float delaySeconds) {
  if (&c == &c.object().transform()) return;  // an object's transform goes with it
  if (delaySeconds > 0) {
    engine_.scheduler().removeLater(c, delaySeconds);
    return;
  }
  if (c.removing_) return;
  c.removing_ = true;
  pendingComponents_.push_back(&c);
}

void World::keepAcrossLoads(SceneObject& o) {
  if (o.parent_) o.transform().setParent(nullptr, true);
  // Set after the move, since reparent clears the flag.
  o.kept_ = true;
}

// Visits a parent before its children. Indexing with a fresh size check lets fn append children
// without invalidating the loop.
template <class F>
static void forSubtree(SceneObject& o, F&& fn) {
  fn(o);
  for (size_t i = 0; i < o.children().size(); ++i) forSubtree(*o.children()[i], fn);
}

// Disables, destroys, purges and then frees, each step over the whole list before the next. The
// list must not hold both an object and one of its descendants: freeing the first would leave the
// second pointer dangling.
void World::destroySubtrees(std::vector<SceneObject*> doomed) {
  if (doomed.empty()) return;
  // Everything is still in place while disable and destroy steps run, so
  // handlers may read objects that are going too.
  for (SceneObject* o : doomed) {
    o->removing_ = true;
    o->refreshActive();
  }
  for (SceneObject* o : doomed)
    forSubtree(*o, [](SceneObject& s) {
      for (size_t i = 0; i < s.components_.size(); ++i) {
        Component* c = s.components_[i].get();
        if (c->created_ && !c->destroyed_) {
          // Set before the handler runs, so that a nested pass over this component does not call
          // onDestroy twice. Components that were never created are marked below without a call.
          c->destroyed_ = true;
          c->onDestroy();
        }
        c->destroyed_ = true;
      }
    });
  // Must come after the marking and before the freeing, while the marked components still exist.
  engine_.purgeDestroyed();
  std::unordered_set<const SceneObject*> goingRoots;
  for (SceneObject* o : doomed) {
    // Counted before detaching, because the pointer returned by detachChild is dropped and the
    // subtree freed at once. An object with two childless children takes 3 off the count.
    size_t count = 0;
    forSubtree(*o, [&](SceneObject&) { ++count; });
    objectCount_ -= count;
    if (o->parent_) o->parent_->detachChild(o);
    else goingRoots.insert(o);
  }
  // Roots in one pass: a scene unload removes thousands at once.
  if (!goingRoots.empty())
    std::erase_if(roots_, [&](const std::unique_ptr<SceneObject>& r) { return goingRoots.count(r.get()) > 0; });
}

void World::processRemovals() {
  // Handlers may request more removals; these land in the emptied queues and are handled in
  // another round of the same call.
  while (removalsPending()) {
    auto components = std::move(pendingComponents_);
    auto objects = std::move(pendingObjects_);
    pendingComponents_.clear();
    pendingObjects_.clear();

    std::vector<Component*> goneComponents;
    for (auto& ref : components) {
      Component* c = ref.get();
      // Skips components already gone or destroyed, and those whose object is going:
      // destroySubtrees runs their shutdown steps.
      if (!c || c->destroyed_ || c->object().removing_) continue;
      if (c->live_) {
        c->live_ = false;
        c->onDisable();
      }
      engine_.scheduler().stopAllOf(*c);
      if (c->created_) c->onDestroy();
      c->destroyed_ = true;
      goneComponents.push_back(c);
    }
    if (!goneComponents.empty()) {
      // The purge comes before the erase, which deletes the component.
      engine_.purgeDestroyed();
      for (Component* c : goneComponents) {
        auto& list = c->object().components_;
        list.erase(std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }));
      }
    }

    std::vector<SceneObject*> doomed;
    for (auto& ref : objects) {
      SceneObject* o = ref.get();
      if (!o) continue;
      bool ancestorGoes = false;
      // If parent and child are both queued, only the parent is listed and the child goes with it.
      // An ancestor flagged by a handler during this round counts too; it is queued for the next
      // one.
      for (SceneObject* p = o->parent_; p; p = p->parent_) ancestorGoes |= p->removing_;
      if (!ancestorGoes) doomed.push_back(o);
    }
    destroySubtrees(doomed);
  }
}

// Acts at once, without the queue, so the objects are gone on return.
void World::unloadScene() {
  std::vector<SceneObject*> doomed;
  for (auto& r : roots_)
    if (!r->kept_) doomed.push_back(r.get());
  destroySubtrees(doomed);
}

// --- Finding ------------------------------------------------------------------

SceneObject* World::findByTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  visitActive([&](SceneObject& o) {
    if (o.tag() == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<SceneObject*> World::findAllByTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  visitActive([&](SceneObject& o) {
    if (o.tag() == tag) out.push_back(&o);
    return true;
  });
  return out;
}

// Same-named siblings are tried in turn: for "A/B" with two roots named A, where only the second
// has a B, the first search fails and the loop goes on to the second.
static SceneObject* followPath(const std::vector<std::unique_ptr<SceneObject>>& roots, std::string_view path,
                               bool activeOnly) {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& o : roots) {
    if (o->name() != head || (activeOnly && !o->activeInScene())) continue;
    if (slash == std::string_view::npos) return o.get();
    if (SceneObject* found = followPath(o->children(), path.substr(slash + 1), activeOnly)) return found;
  }
  return nullptr;
}

SceneObject* World::findByName(std::string_view nameOrPath) const {
  // With a slash the match starts at the roots; a plain name matches at any depth.
  if (nameOrPath.find('/') != std::string_view::npos) return followPath(roots_, nameOrPath, true);
  SceneObject* found = nullptr;
  visitActive([&](SceneObject& o) {
    if (o.name() == nameOrPath) found = &o;
    return found == nullptr;
  });
  return found;
}

SceneObject* World::findPath(std::string_view path) const {
  // Without this, "/A" would start with an empty name and look for a root called that.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return followPath(roots_, path, false);
}

// Index 0 stands for the object itself and is written as a bare path; any other index needs the
// two-field form.
Node PathWriteContext::reference(const SceneObject* target, int componentIndex) {
  if (!target) return Node::null();
  if (componentIndex == 0) return Node::string(target->path());
  Node n = Node::object();
  n.set("path", Node::string(target->path()));
  n.set("index", Node::number(componentIndex));
  return n;
}

}  // namespace plat

/*
 * Holds an object's components and children and keeps their lifecycle in step with whether the
 * object is active in the scene. setActive changes the object's own flag, and refreshActive
 * derives the effective state and passes it down the subtree; attach does the same for one
 * component added later. A component goes through onCreate once, then onEnable and onDisable as
 * often as the state changes. Its flags are set before each handler runs, so a handler that
 * changes activation again does not repeat a step.
 */
#include "platform/scene/scene_object.h"

#include "platform/core/arg.h"
#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace plat {

// The Transform skips attach: it takes slot 0, shares the object's serial, and waits for
// refreshActive to run its creation step.
SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  serial_ = world.engine().nextSerial();
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->object_ = this;
  t->serial_ = serial_;
  components_.push_back(std::move(t));
}

// The explicit loop is there because a vector does not promise the order in which it destroys its
// elements. The Transform in slot 0 goes last.
SceneObject::~SceneObject() {
  // Children first, then components (last added first).
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

void SceneObject::setTag(std::string t) { tag_ = std::move(t); }

// Only the root's flag counts; one set on a child has no effect here.
bool SceneObject::keptAcrossLoads() const {
  const SceneObject* r = this;
  while (r->parent_) r = r->parent_;
  return r->kept_;
}

void SceneObject::setActive(bool on) {
  // The flag is remembered even under an inactive parent; refreshActive then sees no change until
  // the parent becomes active.
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshActive();
}

SceneObject* SceneObject::child(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)].get() : nullptr;
}

SceneObject* SceneObject::childByName(std::string_view n) const {
  for (auto& c : children_)
    if (c->name_ == n) return c.get();
  return nullptr;
}

SceneObject& SceneObject::root() {
  SceneObject* r = this;
  while (r->parent_) r = r->parent_;
  return *r;
}

std::string SceneObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

Component& SceneObject::add(const TypeInfo& info) {
  std::unique_ptr<Component> c = info.create();
  Component& ref = *c;
  attach(std::move(c));
  return ref;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  Component* comp = c.get();
  // Owner and serial are set before any handler runs, since handlers may use them.
  comp->object_ = this;
  comp->serial_ = world_->engine().nextSerial();
  components_.push_back(std::move(c));
  // On an inactive object the component just waits; refreshActive creates it upon activation.
  if (!activeInScene_) return;
  comp->created_ = true;
  comp->onCreate();
  // onCreate may have switched the object off, disabled the component or already brought it live,
  // so everything is tested again.
  if (activeInScene_ && comp->enabled_ && !comp->live_ && !comp->destroyed_) {
    comp->live_ = true;
    world_->engine().componentWentLive(*comp);
    comp->onEnable();
  }
}

Component* SceneObject::getByType(const TypeInfo& info, int index) const {
  for (auto& c : components_)
    if (info.isInstance(c.get()) && index-- == 0) return c.get();
  return nullptr;
}

// Recomputes "active in the scene" and runs the lifecycle steps that the
// change calls for, down the subtree. Handlers may change activation again
// from inside; every step re-checks the current state before it runs.
void SceneObject::refreshActive() {
  // Reads the parent's effective state, which is why a parent updates its own before it visits its
  // children.
  bool now = activeSelf_ && !dormant_ && !removing_ && (parent_ ? parent_->activeInScene_ : true);
  if (now == activeInScene_) return;
  activeInScene_ = now;
  Engine& engine = world_->engine();
  if (now) {
    // Two passes, so every onEnable finds the components beside it already created. The size is
    // read afresh on each turn because a handler may add components, and the loop ends as soon as
    // a handler deactivates the object.
    for (size_t i = 0; i < components_.size() && activeInScene_; ++i) {
      Component* c = components_[i].get();
      if (!c->created_) {
        c->created_ = true;
        c->onCreate();
      }
    }
    for (size_t i = 0; i < components_.size() && activeInScene_; ++i) {
      Component* c = components_[i].get();
      if (c->enabled_ && !c->live_ && !c->destroyed_) {
        c->live_ = true;
        engine.componentWentLive(*c);
        c->onEnable();
      }
    }
  } else {
    for (size_t i = 0; i < components_.size() && !activeInScene_; ++i) {
      Component* c = components_[i].get();
      if (c->live_) {
        c->live_ = false;
        c->onDisable();
      }
    }
    // Stopped for good: re-activation does not resume them.
    for (size_t i = 0; i < components_.size() && !activeInScene_; ++i)
      engine.scheduler().stopAllOf(*components_[i]);
  }
  // Each child works out its own state, so one that is switched off itself sees no change and its
  // subtree is left alone.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive();
}

std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject* c) {
  for (auto it = children_.begin(); it != children_.end(); ++it)
    if (it->get() == c) {
      // Ownership is taken out before the erase, which would otherwise destroy the child. The
      // other children keep their order.
      std::unique_ptr<SceneObject> out = std::move(*it);
      children_.erase(it);
      out->parent_ = nullptr;
      return out;
    }
  return nullptr;
}

void SceneObject::sendMessage(std::string_view op) { sendMessage(op, Arg{}); }

void SceneObject::sendMessage(std::string_view op, const Arg& arg) {
  if (!activeInScene_) {
    Log::engine("message '" + std::string(op) + "' not delivered: '" + path() + "' is inactive");
    return;
  }
  // Components added by a receiver wait for the next message.
  size_t count = components_.size();
  // The second bound covers a list that became shorter while a receiver ran.
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_) c->invoke(op, arg);
  }
}

}  // namespace plat

#pragma once
// A widget's event (a button's click, a slider's value change): the calls
// bound in the scene run first, then the listeners added at run time, in the
// order they were added.
//
//   int id = button->onClick.add(*this, [this] { ++presses; });
//   button->onClick.remove(id);          // or removeAllOf(*this)
//
// The listeners are fixed when raise() begins: one added during a raise runs
// from the next raise on. A listener whose owner has been removed (or is
// being removed) never runs. In content the field is a list of bound calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/bound_calls.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace plat {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  BoundCalls bound;  // from the scene

  int add(const Component& owner, Listener fn) {
    std::erase_if(listeners_, [](const std::shared_ptr<Entry>& e) { return !e->owner; });
    listeners_.push_back(std::make_shared<Entry>(Entry{++lastId_, Ref<Component>(const_cast<Component*>(&owner)), std::move(fn)}));
    return lastId_;
  }
  bool remove(int id) {
    for (size_t i = 0; i < listeners_.size(); ++i)
      if (listeners_[i]->id == id) {
        listeners_[i]->removed = true;
        listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    return false;
  }
  void removeAllOf(const Component& owner) {
    std::erase_if(listeners_, [&](const std::shared_ptr<Entry>& e) {
      if (e->owner.get() != &owner) return false;
      e->removed = true;
      return true;
    });
  }
  void removeAll() {
    for (auto& e : listeners_) e->removed = true;
    listeners_.clear();
  }
  size_t listenerCount() const { return listeners_.size(); }

  void raise(Args... args) const {
    std::vector<std::shared_ptr<Entry>> snapshot = listeners_;
    bound.invoke(boundArg(args...));
    for (auto& e : snapshot) {
      Component* owner = e->owner.get();
      if (e->removed || !owner || owner->removalPending() || owner->object().removalPending()) continue;
      e->fn(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Ref<Component> owner;
    Listener fn;
    bool removed = false;
  };
  static Arg boundArg() { return {}; }
  template <class A>
  static Arg boundArg(const A& a) { return Arg(a); }

  std::vector<std::shared_ptr<Entry>> listeners_;
  int lastId_ = 0;
};

// In content an event is its scene-bound calls; run-time listeners are
// neither written nor copied.
template <class... Args>
struct Codec<UiEvent<Args...>> {
  static constexpr const char* name = "list of bound calls";
  static void read(const Node& n, UiEvent<Args...>& v, ReadContext& ctx) { Codec<BoundCalls>::read(n, v.bound, ctx); }
  static Node write(const UiEvent<Args...>& v, WriteContext& ctx) { return Codec<BoundCalls>::write(v.bound, ctx); }
  static void copy(UiEvent<Args...>& d, const UiEvent<Args...>& s, CopyContext& ctx) {
    Codec<BoundCalls>::copy(d.bound, s.bound, ctx);
  }
};

}  // namespace plat

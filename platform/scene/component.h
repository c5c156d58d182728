#pragma once
// Components: behaviour attached to scene objects and driven by the engine.
//
// Lifecycle (see docs/engine.md for the frame):
//   onCreate   once, when the object is first active (even if the component is disabled)
//   onEnable   each time the component becomes enabled on an active object
//   onStart    once, before the component's first per-frame step, physics step, notice or UI event
//   onFrame / onLateFrame / onPhysicsStep   while enabled on an active object
//   onDisable  when disabled, when its object is deactivated, and before removal
//   onDestroy  on removal, also when the scene is unloaded
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/time/sequence.h"

namespace plat {

class SceneObject;
class Transform;
class TypeInfo;
class Collider;
struct Contact;
class Gui;
struct Arg;

class Component : public Handled {
 public:
  Component() = default;
  ~Component() override;

  virtual const TypeInfo& type() const = 0;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  template <class T>
  T* get() const;  // first component of type T on this object

  bool enabled() const { return enabled_; }
  void setEnabled(bool);
  // Enabled, and its object active in the scene.
  bool activeAndEnabled() const { return live_; }
  bool started() const { return started_; }
  bool removalPending() const { return removing_; }

  // --- Lifecycle hooks -------------------------------------------------
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFrame() { wants_ &= ~kWantsFrame; }
  virtual void onLateFrame() { wants_ &= ~kWantsLateFrame; }
  virtual void onPhysicsStep() { wants_ &= ~kWantsPhysicsStep; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Physics notices (delivered only to started, enabled components).
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerLeave(Collider&) {}
  virtual void onContactBegin(const Contact&) {}
  virtual void onContactEnd(const Contact&) {}
  // Immediate-mode labels, drawn once per frame.
  virtual void onGui(Gui&) {}

  // --- Timed sequences ---------------------------------------------------
  // Runs the sequence synchronously to its first wait. Refused (logged) when
  // the object is not active in the scene.
  SequenceHandle startSequence(Sequence);
  // Starts a sequence registered under that name.
  SequenceHandle startSequence(std::string_view name);
  void stopSequence(SequenceHandle&);
  void stopSequence(std::string_view name);  // every running sequence started by that name
  void stopAllSequences();

  // --- Delayed calls of an operation by name (scaled time) ------------------
  // Pending calls pile up; they survive deactivation and end with removal or
  // cancelCalls.
  void callLater(std::string_view op, float seconds);
  void callRepeating(std::string_view op, float firstAfter, float period);
  void cancelCalls(std::string_view op = {});
  bool callPending(std::string_view op = {}) const;

  // Calls a registered operation by name; false if this class has none.
  bool invoke(std::string_view op, const Arg& arg);
  bool invoke(std::string_view op);

  uint64_t serial() const { return serial_; }

  enum : uint8_t { kWantsFrame = 1, kWantsLateFrame = 2, kWantsPhysicsStep = 4 };

 private:
  friend class SceneObject;
  friend class Engine;
  friend class World;
  friend class Scheduler;
  SceneObject* object_ = nullptr;
  uint32_t firstSequence_ = UINT32_MAX;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // onEnable ran and onDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool removing_ = false;
  bool destroyed_ = false;
  uint8_t wants_ = kWantsFrame | kWantsLateFrame | kWantsPhysicsStep;
  uint8_t listed_ = 0;  // which step lists hold it
};

}  // namespace plat

#include "platform/scene/scene_object.h"

namespace plat {
template <class T>
T* Component::get() const {
  return object_->get<T>();
}
}  // namespace plat

#pragma once
// The engine: one world, the clock, the scheduler, and the frame that drives
// every component. There is one engine at a time; the static facades (Time,
// Prefs, ...) and weak handles reach it through Engine::current().
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/module.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/time/scheduler.h"

namespace plat {

class Component;
class SceneManager;

class Engine {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr int kMaxPhysicsStepsPerFrame = 8;
  static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  World& world() { return *world_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return *scenes_; }

  // One frame of `realSeconds` (capped at kMaxFrameSeconds).
  void runFrame(float realSeconds);
  void runFrames(int count, float frameSeconds);
  void runFor(float seconds, float frameSeconds);

  // --- Time -----------------------------------------------------------------
  float delta() const { return inPhysics_ ? (timeScale_ > 0 ? kPhysicsStep : 0) : delta_; }
  float unscaledDelta() const { return unscaledDelta_; }
  double now() const { return now_; }
  double unscaledNow() const { return unscaledNow_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  uint64_t frameCount() const { return frame_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  bool inPhysicsStep() const { return inPhysics_; }

  // --- Modules ----------------------------------------------------------------
  template <class M, class... A>
  M& addModule(A&&... a) {
    auto m = std::make_unique<M>(std::forward<A>(a)...);
    M& ref = *m;
    modules_.push_back(std::move(m));
    return ref;
  }
  template <class M>
  M* module() const {
    for (auto& m : modules_)
      if (auto* t = dynamic_cast<M*>(m.get())) return t;
    return nullptr;
  }

  // Runs the start steps of every component made live since the last pass.
  // Modules call it before delivering notices or events.
  void runPendingStarts();
  // A component may get notices, events and steps once started and while live.
  static bool canReceive(const Component& c);

  // Lifecycle bookkeeping, called by objects and components.
  void componentWentLive(Component&);
  // Drops components flagged as destroyed from every list (before deletion).
  void purgeDestroyed();
  uint64_t nextSerial() { return ++serial_; }

  // Scene-load hook used by the scene manager at the end of a frame.
  void notifySceneUnloading();
  void notifySceneLoaded();

 private:
  struct StepList {
    uint8_t bit;
    std::vector<Component*> items;
    std::vector<Component*> pending;
    size_t pruned = 0;
    void merge();
    void compact();
  };
  void runSteps(StepList&, void (Component::*step)());
  void runPhysics();
  void endFrame();

  std::unique_ptr<World> world_;
  Scheduler scheduler_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::vector<Component*> startQueue_;
  StepList frameSteps_{Component::kWantsFrame, {}, {}, 0};
  StepList lateSteps_{Component::kWantsLateFrame, {}, {}, 0};
  StepList physicsSteps_{Component::kWantsPhysicsStep, {}, {}, 0};
  bool removedThisFrame_ = false;

  double now_ = 0, unscaledNow_ = 0, physicsClock_ = 0;
  float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  uint64_t frame_ = 0, serial_ = 0;
  int targetFrameRate_ = 60;
  bool inPhysics_ = false;
};

}  // namespace plat

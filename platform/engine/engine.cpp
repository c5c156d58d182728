/*
 * Drives the world, scenes, scheduler and modules through one fixed order per frame. runFrame
 * advances the clocks, then runs input, starts, physics, UI, frame steps, timed work, late steps,
 * animation and drawing; endFrame handles removals, a requested scene load and preferences.
 * Components enter through componentWentLive, which queues their start and puts them on pending
 * lists. runSteps merges those lists in priority order and steps only components that are live and
 * started.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/type_info.h"
#include "platform/engine/module_registry.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"

namespace plat {

static Engine* g_current = nullptr;

Engine::Engine() {
  assert(!g_current && "one engine at a time");
  // Set before the parts are built, so code run by their constructors can already call current().
  g_current = this;
  world_ = std::make_unique<World>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  modules_ = ModuleRegistry::makeAll();
}

Engine::~Engine() {
  // Modules hear of the unload while the world still exists. The world then goes before the
  // scheduler and modules, so its disable and destroy steps can still use both, and g_current is
  // cleared last for the same reason.
  for (auto& m : modules_) m->sceneUnloading(*this);
  world_.reset();  // runs disable and destroy steps of everything
  scheduler_.clear();
  modules_.clear();
  scenes_.reset();
  Prefs::commit();
  g_current = nullptr;
}

Engine& Engine::current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

bool Engine::canReceive(const Component& c) { return c.live_ && c.started_ && !c.destroyed_; }

// Lower priority first, then lower serial. Every sort and merge of the lists must use this same
// order.
static bool runsBefore(const Component* a, const Component* b) {
  int pa = a->type().priority(), pb = b->type().priority();
  return pa != pb ? pa < pb : a->serial() < b->serial();
}

void Engine::componentWentLive(Component& c) {
  // The startQueued_ flag and the listed_ bits keep a component that goes live repeatedly from
  // being queued or listed twice.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
  for (StepList* list : {&frameSteps_, &lateSteps_, &physicsSteps_})
    if ((c.wants_ & list->bit) && !(c.listed_ & list->bit)) {
      c.listed_ |= list->bit;
      list->pending.push_back(&c);
    }
}

void Engine::runPendingStarts() {
  // onStart may make more components live. They land in the emptied queue, not in the batch being
  // walked, and the loop repeats until none are left.
  while (!startQueue_.empty()) {
    std::vector<Component*> batch;
    batch.swap(startQueue_);
    std::stable_sort(batch.begin(), batch.end(), runsBefore);
    for (Component* c : batch) {
      c->startQueued_ = false;
      // An earlier start in the batch may have disabled or destroyed this one. If only disabled,
      // it can queue again when it next goes live.
      if (c->live_ && !c->started_ && !c->destroyed_) {
        c->started_ = true;
        c->onStart();
      }
    }
  }
}

void Engine::StepList::merge() {
  if (pending.empty()) return;
  std::stable_sort(pending.begin(), pending.end(), runsBefore);
  size_t middle = items.size();
  items.insert(items.end(), pending.begin(), pending.end());
  pending.clear();
  // Both halves are already sorted, so merging them avoids sorting the whole list again.
  std::inplace_merge(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(middle), items.end(), runsBefore);
}

void Engine::StepList::compact() {
  auto gone = [this](Component* c) {
    if (c->destroyed_ || !(c->wants_ & bit)) {
      // Clearing the bit lets componentWentLive list the component again. Disabled components stay
      // listed and are merely skipped by runSteps.
      c->listed_ &= ~bit;
      return true;
    }
    return false;
  };
  std::erase_if(items, gone);
  std::erase_if(pending, gone);
  pruned = 0;
}

// The queue and lists hold raw pointers, so this must run before destroyed components are freed,
// and not inside runSteps, whose indexes would shift.
void Engine::purgeDestroyed() {
  std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
  for (StepList* list : {&frameSteps_, &lateSteps_, &physicsSteps_}) list->compact();
}

void Engine::runSteps(StepList& list, void (Component::*step)()) {
  list.merge();
  const uint8_t bit = list.bit;
  // Indexed: steps may make new components live (they wait in `pending`).
  for (size_t i = 0; i < list.items.size(); ++i) {
    Component* c = list.items[i];
    if (c->live_ && c->started_) {
      (c->*step)();
      // Only counted here; erasing waits until the loop ends so that no component is skipped.
      if (!(c->wants_ & bit)) ++list.pruned;  // the class has no such step
    }
  }
  if (list.pruned) list.compact();
}

void Engine::runPhysics() {
  if (timeScale_ <= 0) return;
  int steps = 0;
  // The small tolerance keeps rounding in the summed clocks from delaying a step that is exactly
  // due.
  while (physicsClock_ + kPhysicsStep <= now_ + 1e-9 && steps < kMaxPhysicsStepsPerFrame) {
    physicsClock_ += kPhysicsStep;
    ++steps;
    runPendingStarts();
    inPhysics_ = true;
    runSteps(physicsSteps_, &Component::onPhysicsStep);
    for (auto& m : modules_) m->physicsStep(*this, kPhysicsStep);
    inPhysics_ = false;
  }
  // Falling behind more than the cap: drop the backlog rather than spiral.
  if (physicsClock_ + kPhysicsStep <= now_) physicsClock_ = now_ - std::fmod(now_ - physicsClock_, kPhysicsStep);
}

void Engine::runFrame(float realSeconds) {
  // 1. Clock.
  ++frame_;
  // A negative time counts as 0 and a long stall is cut to the cap, so even the unscaled clock can
  // lag behind real time.
  unscaledDelta_ = std::clamp(realSeconds, 0.0f, kMaxFrameSeconds);
  delta_ = unscaledDelta_ * timeScale_;
  unscaledNow_ += unscaledDelta_;
  now_ += delta_;
  scheduler_.setClock(now_, unscaledNow_, frame_);

  // 2-3. Input, then notices from services.
  for (auto& m : modules_) m->readInput(*this);
  for (auto& m : modules_) m->deliverServiceNotices(*this);
  scenes_->pollBackgroundLoad();

  // 4. Start steps of everything made live since the last pass.
  runPendingStarts();

  // 5. Fixed physics steps covered by the scaled time.
  runPhysics();

  // 6. UI events.
  runPendingStarts();
  for (auto& m : modules_) m->uiEvents(*this);

  // 7. Per-frame steps.
  runPendingStarts();
  runSteps(frameSteps_, &Component::onFrame);

  // 8. Timed work that is due.
  scheduler_.runDue(now_, unscaledNow_, timeScale_ <= 0, frame_);

  // 9. Late per-frame steps, then animation and other movement.
  runPendingStarts();
  runSteps(lateSteps_, &Component::onLateFrame);
  for (auto& m : modules_) m->animate(*this, delta_);

  // 10. Draw.
  for (auto& m : modules_) m->draw(*this);

  endFrame();
}

void Engine::endFrame() {
  // 11. End of frame: end-of-frame waits, removals, a requested scene load,
  // and the preference writes of this frame.
  scheduler_.runEndOfFrame();
  // Removals come before the scene load, and preferences are committed last so that writes made by
  // the earlier stages are included.
  world_->processRemovals();
  scenes_->applyPendingLoad();
  for (auto& m : modules_) m->endOfFrame(*this);
  Prefs::commit();
}

void Engine::runFrames(int count, float frameSeconds) {
  for (int i = 0; i < count; ++i) runFrame(frameSeconds);
}

void Engine::runFor(float seconds, float frameSeconds) {
  if (frameSeconds <= 0) return;
  // Half a frame of slack stops rounding from adding a frame: 0.1 seconds at 0.02 gives 5 frames,
  // provided the frame cap is not lower. Unscaled time lets the loop end even when the game is
  // paused.
  double end = unscaledNow_ + seconds - frameSeconds * 0.5;
  while (unscaledNow_ < end) runFrame(frameSeconds);
}

void Engine::notifySceneUnloading() {
  for (auto& m : modules_) m->sceneUnloading(*this);
}

void Engine::notifySceneLoaded() {
  for (auto& m : modules_) m->sceneLoaded(*this);
}

}  // namespace plat

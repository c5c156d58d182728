/*
 * Keeps the tweens as a list of jobs in creation order and steps them once per animate() call. A
 * job waits out its delay, then start() cancels older rivals and reads the starting value, and
 * step() writes a new value each frame until the end. Cancelling just sets `over`; animate() is
 * the one place that erases jobs, and it runs completions last, when the list may change again.
 */
#include "platform/tween/tween_module.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"
#include "platform/math/mathf.h"

namespace plat {
namespace {

static const bool registered = ModuleRegistry::add(700, [] { return std::make_unique<TweenModule>(); });

float eased(Ease e, float t) {
  switch (e) {
    case Ease::Linear: return t;
    // The quadratic curves all map 0 to 0 and 1 to 1. InOutQuad joins two halves that meet at 0.5:
    // t 0.25 gives 0.125 and t 0.75 gives 0.875.
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

float whole(float v) { return static_cast<float>(m::roundToInt(v)); }

}  // namespace

TweenModule* TweenModule::of(Engine& engine) { return engine.module<TweenModule>(); }

uint64_t TweenModule::add(Component& target, const Property& p, Vec3 to, float seconds, bool snap) {
  Job job;
  // Ids rise and are not reused, so a handle to a finished tween finds nothing, and a smaller id
  // means an older tween, which start() relies on.
  job.id = nextId_++;
  job.target = &target;
  job.property = &p;
  job.to = to;
  job.seconds = seconds;
  job.snap = snap;
  jobs_.push_back(std::move(job));
  return jobs_.back().id;
}

// Jobs marked over are hidden even before they are erased, so a killed tween cannot be changed or
// read as running.
TweenModule::Job* TweenModule::find(uint64_t id) {
  for (Job& j : jobs_)
    if (j.id == id && !j.over) return &j;
  return nullptr;
}

const TweenModule::Job* TweenModule::find(uint64_t id) const { return const_cast<TweenModule*>(this)->find(id); }

void TweenModule::kill(uint64_t id) {
  if (Job* j = find(id)) j->over = true;
}

void TweenModule::killAll(const Component& target) {
  for (Job& j : jobs_)
    if (j.target.get() == &target) j.over = true;
}

bool TweenModule::running(uint64_t id) const {
  const Job* j = find(id);
  // A job whose target was removed reads as stopped at once, though animate() marks it over only
  // on its next pass.
  return j && j->target;
}

int TweenModule::runningOn(const Component& target) const {
  return static_cast<int>(
      std::count_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return !j.over && j.target.get() == &target; }));
}

void TweenModule::setDelay(uint64_t id, float seconds) {
  if (Job* j = find(id)) j->delay = std::max(0.0f, seconds);
}

void TweenModule::setEase(uint64_t id, Ease e) {
  if (Job* j = find(id)) j->ease = e;
}

void TweenModule::setCompletion(uint64_t id, const Component* owner, std::function<void()> fn) {
  Job* j = find(id);
  if (!j) return;
  j->onComplete = std::move(fn);
  // Remembered separately, because a null `owner` alone could mean either that none was given or
  // that it has since been removed.
  j->hasOwner = owner != nullptr;
  j->owner = const_cast<Component*>(owner);
}

// Runs when the delay is over, not when the tween is made, so older tweens keep moving the
// property until then and `from` picks up where they left it.
void TweenModule::start(Job& job) {
  for (Job& other : jobs_)
    if (!other.over && other.id < job.id && other.property == job.property && other.target == job.target)
      other.over = true;
  job.started = true;
  job.from = job.property->read(*job.target.get());
}

bool TweenModule::step(Job& job) {
  // Elapsed time includes the delay: with delay 0.25, seconds 0.5 and elapsed 0.5, moving is 0.25
  // and t is 0.5. A duration of 0 or less goes to the end value in its first step.
  float moving = job.elapsed - job.delay;
  float t = job.seconds > 0 ? m::clamp01(moving / job.seconds) : 1.0f;
  Vec3 value = job.to;  // exactly, at the end
  if (t < 1) {
    float k = eased(job.ease, t);
    value = {m::lerpUnclamped(job.from.x, job.to.x, k), m::lerpUnclamped(job.from.y, job.to.y, k),
             m::lerpUnclamped(job.from.z, job.to.z, k)};
    if (job.snap) value = {whole(value.x), whole(value.y), whole(value.z)};
  }
  job.property->write(*job.target.get(), value);
  return t >= 1;
}

void TweenModule::animate(Engine&, float scaledDelta) {
  struct Completion {
    std::function<void()> fn;
    bool hasOwner;
    Ref<Component> owner;
  };
  std::vector<Completion> completions;
  // Indexed, and nothing here adds jobs: completions run after the loop.
  for (size_t i = 0; i < jobs_.size(); ++i) {
    Job& job = jobs_[i];
    if (job.over) continue;
    if (!job.target) {
      job.over = true;
      continue;
    }
    job.elapsed += scaledDelta;
    if (!job.started) {
      // Time beyond the delay counts as movement: with delay 0.25 and frames of 0.1, the third
      // frame starts the tween already 0.05 s in.
      if (job.elapsed < job.delay) continue;
      start(job);
    }
    if (step(job)) {
      job.over = true;
      if (job.onComplete) completions.push_back({std::move(job.onComplete), job.hasOwner, job.owner});
    }
  }
  // Erasing comes before the completions, so a finished tween already reads as stopped inside its
  // own call, and a call may add new tweens without disturbing a loop over jobs_.
  std::erase_if(jobs_, [](const Job& j) { return j.over; });
  // The owner is tested just before its call, so a completion that removes another's owner also
  // silences that later one.
  for (Completion& c : completions)
    if (!c.hasOwner || c.owner) c.fn();
}

}  // namespace plat

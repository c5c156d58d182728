#pragma once
// The engine's running tweens (see tween.h for the rules), advanced in the
// animation phase of each frame by the scaled frame time.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/engine/module.h"
#include "platform/math/vec.h"
#include "platform/tween/tween.h"

namespace plat {

class Engine;

class TweenModule : public EngineModule {
 public:
  // What a tween moves; values are carried as Vec3 (a 2D one in x and y).
  struct Property {
    Vec3 (*read)(Component&);
    void (*write)(Component&, Vec3);
  };

  static TweenModule* of(Engine&);

  uint64_t add(Component& target, const Property&, Vec3 to, float seconds, bool snap);
  void kill(uint64_t id);
  void killAll(const Component& target);
  bool running(uint64_t id) const;
  int runningOn(const Component& target) const;
  void setDelay(uint64_t id, float seconds);
  void setEase(uint64_t id, Ease);
  void setCompletion(uint64_t id, const Component* owner, std::function<void()>);

  void animate(Engine&, float scaledDelta) override;

 private:
  struct Job {
    uint64_t id;
    Ref<Component> target;
    const Property* property;
    Vec3 from, to;
    float seconds;
    float delay = 0;
    float elapsed = 0;  // since it was made, delay included
    Ease ease = Ease::Linear;
    bool snap;
    bool started = false;
    bool over = false;
    std::function<void()> onComplete;
    bool hasOwner = false;
    Ref<Component> owner;
  };
  Job* find(uint64_t id);
  const Job* find(uint64_t id) const;
  void start(Job&);
  // Moves the job by its elapsed time; true when it reached the end.
  bool step(Job&);

  std::vector<Job> jobs_;
  uint64_t nextId_ = 1;
};

}  // namespace plat

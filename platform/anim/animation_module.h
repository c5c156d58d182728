#pragma once
// Moves every animator and clip player on, once per frame in the animation
// phase, by the frame's scaled time: at time scale 0 nothing moves. Only
// enabled components on active objects move; the others keep what was
// asked of them for when they run again. Order: creation order.
#include <vector>

#include "platform/engine/module.h"

namespace plat {

class Animator;
class ClipPlayer;
class Component;

class AnimationModule : public EngineModule {
 public:
  static AnimationModule* of(Engine&);

  // Components join when first created and leave when destroyed.
  void add(Animator& a) { animators_.push_back(&a); }
  void remove(Animator&);
  void add(ClipPlayer& p) { players_.push_back(&p); }
  void remove(ClipPlayer&);

  void animate(Engine&, float scaledDelta) override;

 private:
  // Removal happens at the end of the frame only, so the lists hold no
  // dangling entry while animate() runs; entries added meanwhile wait.
  std::vector<Animator*> animators_;
  std::vector<ClipPlayer*> players_;
};

}  // namespace plat

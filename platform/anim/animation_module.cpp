/*
 * Advances the animators first and the clip players after them, skipping those that cannot receive
 * calls. Components join and leave the two lists themselves, finding the module through of().
 */
#include "platform/anim/animation_module.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"

namespace plat {

static const bool registered = ModuleRegistry::add(500, [] { return std::make_unique<AnimationModule>(); });

AnimationModule* AnimationModule::of(Engine& engine) { return engine.module<AnimationModule>(); }

void AnimationModule::remove(Animator& a) { std::erase(animators_, &a); }

void AnimationModule::remove(ClipPlayer& p) { std::erase(players_, &p); }

void AnimationModule::animate(Engine& engine, float scaledDelta) {
  if (scaledDelta <= 0) return;
  engine.runPendingStarts();
  // The count is fixed before the loop, so entries added by clip events wait a frame, and indexing
  // stays valid if such an add reallocates the vector.
  for (size_t i = 0, n = animators_.size(); i < n && i < animators_.size(); ++i)
    if (Engine::canReceive(*animators_[i])) animators_[i]->advance(scaledDelta);
  for (size_t i = 0, n = players_.size(); i < n && i < players_.size(); ++i)
    if (Engine::canReceive(*players_[i])) players_[i]->advance(scaledDelta);
}

}  // namespace plat

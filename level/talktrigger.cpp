/*
 * Turns volume contacts into animator triggers; a character that is missing or has no animator is
 * passed over silently.
 */
#include "level/talktrigger.h"

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"

PLAT_REGISTER(talktrigger, r) { r.field("dummy", &talktrigger::dummy); }

void talktrigger::fire(const char* trigger) const {
  plat::SceneObject* character = dummy.get();
  // The null test comes first, so get is not called on a missing character.
  if (plat::Animator* anim = character ? character->get<plat::Animator>() : nullptr) anim->setTrigger(trigger);
}

void talktrigger::onTriggerEnter(plat::Collider& other) {
  if (other.object().hasTag("Player")) fire("talk");
}

void talktrigger::onTriggerLeave(plat::Collider&) { fire("notalk"); }

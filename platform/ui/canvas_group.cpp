/*
 * Decides whether widgets may react by walking from an object up to its root.
 */
#include "platform/ui/canvas_group.h"

namespace plat {

PLAT_REGISTER(CanvasGroup, r) {
  r.field("alpha", &CanvasGroup::alpha);
  r.field("blocksPointer", &CanvasGroup::blocksPointer);
  r.field("interactable", &CanvasGroup::interactable);
}

// Disabled groups are skipped; a single enabled, non-interactable group at any level forbids
// interaction.
bool CanvasGroup::allowsInteraction(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    for (CanvasGroup* g : o->getAll<CanvasGroup>())
      if (g->activeAndEnabled() && !g->interactable) return false;
  return true;
}

}  // namespace plat

#pragma once
// Settings for an object and everything below it: `alpha` (multiplied into
// drawing), `blocksPointer` (off: nothing here takes hits, so what lies
// beneath gets them, as a dragged picture does), `interactable` (off: the
// widgets below swallow clicks without reacting). Nested groups combine.
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

namespace plat {

class CanvasGroup final : public Component {
  PLAT_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool blocksPointer = true;
  bool interactable = true;

  // Whether widgets on `object` may react: every enabled group on it and
  // its parents is interactable.
  static bool allowsInteraction(const SceneObject& object);
};

}  // namespace plat

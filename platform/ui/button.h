#pragma once
// A button: `onClick` runs its scene-bound calls, then the listeners added
// at run time (see ui_event.h), when a press is released over it while it
// is interactable.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace plat {

class Button final : public Selectable {
  PLAT_COMPONENT(Button)
 public:
  UiEvent<> onClick;

  // As a click would: nothing when not interactable.
  void press();
  void onPointerClick(const PointerInfo&) override { press(); }
};

}  // namespace plat

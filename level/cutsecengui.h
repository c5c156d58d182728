#pragma once
// On a cut-scene object: hides the HUD carried by `gm` when the object is
// first enabled.
#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

class cutsecengui : public plat::Component {
  PLAT_COMPONENT(cutsecengui)
 public:
  plat::Ref<plat::SceneObject> gm;

  void onStart() override;
};

#pragma once
// A skip button's handler: removes the skip control from view.
#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

class skipbutton : public plat::Component {
  PLAT_COMPONENT(skipbutton)
 public:
  plat::Ref<plat::SceneObject> dialogskip;

  void btnskip();  // deactivates dialogskip
};

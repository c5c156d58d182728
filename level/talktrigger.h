#pragma once
// Makes a character play its talking animation while the player is near:
// the player entering the volume fires the "talk" trigger of the animator on
// `dummy`, anything leaving it fires "notalk".
#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

class talktrigger : public plat::Component {
  PLAT_COMPONENT(talktrigger)
 public:
  plat::Ref<plat::SceneObject> dummy;

  void onTriggerEnter(plat::Collider&) override;
  void onTriggerLeave(plat::Collider&) override;

 private:
  void fire(const char* trigger) const;
};

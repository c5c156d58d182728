#pragma once
// Switches a typing sound on and off from scene events.
#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

class typingsound : public plat::Component {
  PLAT_COMPONENT(typingsound)
 public:
  plat::Ref<plat::AudioSource> typr;

  void typing();     // plays typr
  void typingoff();  // pauses typr
};

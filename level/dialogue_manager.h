#pragma once
// Placeholder on the level's dialogue object; the level controller keeps a
// reference to it. It carries no behaviour.
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

class DialogueManager : public plat::Component {
  PLAT_COMPONENT(DialogueManager)
};

#pragma once
// Placeholder on the level's cut-scene object; the level controller keeps a
// reference to it. It carries no behaviour.
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

class CutSceneManager : public plat::Component {
  PLAT_COMPONENT(CutSceneManager)
};

#pragma once
// Components for the scene-load benchmark: props as a level designer places
// them, with fields of the common kinds (numbers, whole numbers, text, true
// or false, vectors, a reference to another object by id).
#include <string>

#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat::bench {

class PropStats : public Component {
  PLAT_COMPONENT(PropStats)
 public:
  float weight = 1;
  float price = 0;
  int stock = 0;
  int rating = 0;
  std::string label;
};

class PropLink : public Component {
  PLAT_COMPONENT(PropLink)
 public:
  Vec3 offset;
  float reach = 1;
  int slots = 1;
  bool usable = true;
  Ref<SceneObject> target;
};

class PropSound : public Component {
  PLAT_COMPONENT(PropSound)
 public:
  std::string cue;
  float volume = 1;
  float pitch = 1;
  int loops = 0;
};

}  // namespace plat::bench

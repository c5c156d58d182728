#pragma once
// Three small components for the example scene and the headless demo.
#include <string>

#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace demo {

// Turns its object about an axis at a steady rate.
class Spinner : public plat::Component {
  PLAT_COMPONENT(Spinner)
 public:
  float degreesPerSecond = 90;
  plat::Vec3 axis = plat::Vec3::up();
  void onFrame() override;
};

// Switches its target on and off every `interval` seconds.
class Blinker : public plat::Component {
  PLAT_COMPONENT(Blinker)
 public:
  plat::Ref<plat::SceneObject> target;
  float interval = 1;
  void onStart() override;
  void Toggle();
};

// A number shown with a label; `Add` is for bound calls and scripts.
class Counter : public plat::Component {
  PLAT_COMPONENT(Counter)
 public:
  int count = 0;
  std::string label = "count";
  void Add(int amount);
};

}  // namespace demo

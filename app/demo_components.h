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

namespace plat {
class Text;
class Image;
class RigidBody;
}  // namespace plat

namespace demo {

// A goal volume: counts the objects with `tag` that enter it, shows the count
// on `label` and fills `bar` towards `goal`.
class GoalCounter : public plat::Component {
  PLAT_COMPONENT(GoalCounter)
 public:
  std::string tag = "ball";
  int goal = 3;
  int scored = 0;
  plat::Ref<plat::Text> label;
  plat::Ref<plat::Image> bar;
  void onStart() override;
  void onTriggerEnter(plat::Collider& other) override;

 private:
  void show();
};

// Throws its body towards +Z when its operation is called (a button's bound call).
class Launcher : public plat::Component {
  PLAT_COMPONENT(Launcher)
 public:
  plat::Vec3 launchVelocity{0, 2, 6};
  plat::Ref<plat::RigidBody> body;
  void Launch();
};

}  // namespace demo

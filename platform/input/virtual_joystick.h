#pragma once
// An on-screen stick: the player drags its handle up to `range` pixels from
// where it rests, and the stick publishes the offset over the range (-1..1
// each way) on two named axes, read with Input::axis. Let go, and the handle
// springs back and both axes read 0.
//
// `domove` locks the stick: while it is set, pointers change nothing (the
// handle and the published values stay as they are). `abc` puts the handle
// back at rest and publishes 0 on both axes, locked or not.
#include <optional>
#include <string>

#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_receiver.h"

namespace plat {

class VirtualJoystick : public Component, public PointerReceiver {
  PLAT_COMPONENT(VirtualJoystick)
 public:
  float range = 100;          // pixels
  Ref<SceneObject> handle;    // moved with the finger; this object when unset
  std::string horizontalAxis = "Horizontal";  // empty: not published
  std::string verticalAxis = "Vertical";
  bool domove = false;        // locked

  void abc();
  // The offset over the range, as last published.
  Vec2 value() const { return value_; }

  void onPointerDown(const PointerInfo&) override;
  void onDrag(const PointerInfo&) override;
  void onPointerUp(const PointerInfo&) override;
  void onEndDrag(const PointerInfo&) override;
  void onDisable() override;

 private:
  Transform& handleTransform() const;
  void follow(const PointerInfo&);
  void recentre();
  void publish(Vec2 value);

  std::optional<Vec3> rest_;     // the handle's resting place, in pixels
  std::optional<int> pointer_;   // the pointer dragging the stick
  Vec2 value_;
};

}  // namespace plat

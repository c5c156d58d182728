#pragma once
// An on-screen pedal or steering button: while a pointer holds it, the named
// axis reads `value` (say +1 for the gas, -1 for the brake); let go, and it
// reads 0.
#include <string>

#include "platform/core/type_info.h"
#include "platform/input/on_screen_press.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_receiver.h"

namespace plat {

class OnScreenAxis : public Component, public PointerReceiver {
  PLAT_COMPONENT(OnScreenAxis)
 public:
  std::string axisName;
  float value = 1;  // -1..1

  void onPointerDown(const PointerInfo&) override;
  void onPointerUp(const PointerInfo&) override;
  void onDisable() override;

 private:
  OnScreenPress press_;
};

}  // namespace plat

#pragma once
// An on-screen button: while a pointer holds it, the named virtual button
// is held (Input::buttonHeld / buttonDown / buttonUp), as if a key bound to
// that name were.
#include <string>

#include "platform/core/type_info.h"
#include "platform/input/on_screen_press.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_receiver.h"

namespace plat {

class OnScreenButton : public Component, public PointerReceiver {
  PLAT_COMPONENT(OnScreenButton)
 public:
  std::string buttonName;

  void onPointerDown(const PointerInfo&) override;
  void onPointerUp(const PointerInfo&) override;
  void onDisable() override;

 private:
  OnScreenPress press_;
};

}  // namespace plat

#pragma once
// An on/off switch; a click flips it. `onValueChanged(isOn)` is raised
// whenever the state changes, from a click or from code (setIsOn).
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace plat {

class Toggle final : public Selectable {
  PLAT_COMPONENT(Toggle)
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnSilently(bool on) { isOn_ = on; }

  void onPointerClick(const PointerInfo&) override;

 private:
  bool isOn_ = true;
};

}  // namespace plat

#include "platform/ui/toggle.h"

namespace plat {

PLAT_REGISTER(Toggle, r) {
  describeSelectable(r);
  // Content and copies set the state without raising.
  r.property("isOn", &Toggle::isOn, &Toggle::setIsOnSilently);
  r.field("onValueChanged", &Toggle::onValueChanged);
  r.op("SetIsOn", &Toggle::setIsOn);
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.raise(on);
}

void Toggle::onPointerClick(const PointerInfo&) {
  if (isInteractable()) setIsOn(!isOn_);
}

}  // namespace plat

/*
 * Raises onClick for pointer clicks and the Press operation alike, while interactable.
 */
#include "platform/ui/button.h"

namespace plat {

PLAT_REGISTER(Button, r) {
  describeSelectable(r);
  r.field("onClick", &Button::onClick);
  r.op("Press", &Button::press);
}

void Button::press() {
  if (isInteractable()) onClick.raise();
}

}  // namespace plat

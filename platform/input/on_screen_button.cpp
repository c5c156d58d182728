/*
 * Holds a named virtual button from the first pointer down until the last one up, as counted by
 * press_.
 */
#include "platform/input/on_screen_button.h"

#include "platform/input/input.h"

namespace plat {

PLAT_REGISTER(OnScreenButton, r) { r.field("buttonName", &OnScreenButton::buttonName); }

void OnScreenButton::onPointerDown(const PointerInfo& p) {
  if (press_.down(p.pointerId)) Input::setVirtualButton(buttonName, true);
}

void OnScreenButton::onPointerUp(const PointerInfo& p) {
  if (press_.up(p.pointerId)) Input::setVirtualButton(buttonName, false);
}

// Releases a button still held, which would otherwise stay down.
void OnScreenButton::onDisable() {
  if (press_.clear()) Input::setVirtualButton(buttonName, false);
}

}  // namespace plat

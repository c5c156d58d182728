/*
 * Sets a named virtual axis when the first pointer presses the control and returns it to 0 when
 * the last one lifts.
 */
#include "platform/input/on_screen_axis.h"

#include "platform/input/input.h"

namespace plat {

PLAT_REGISTER(OnScreenAxis, r) {
  r.field("axisName", &OnScreenAxis::axisName);
  r.field("value", &OnScreenAxis::value);
}

void OnScreenAxis::onPointerDown(const PointerInfo& p) {
  if (press_.down(p.pointerId)) Input::setVirtualAxis(axisName, value);
}

void OnScreenAxis::onPointerUp(const PointerInfo& p) {
  if (press_.up(p.pointerId)) Input::setVirtualAxis(axisName, 0);
}

// Clearing press_ also means that a pointer lifted later changes nothing.
void OnScreenAxis::onDisable() {
  if (press_.clear()) Input::setVirtualAxis(axisName, 0);
}

}  // namespace plat

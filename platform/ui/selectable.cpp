/*
 * Decides whether a widget may react and which tint it shows.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"

namespace plat {

void describe(Fields<ColorBlock>& f) {
  f.field("normalColor", &ColorBlock::normalColor)
      .field("highlightedColor", &ColorBlock::highlightedColor)
      .field("pressedColor", &ColorBlock::pressedColor)
      .field("disabledColor", &ColorBlock::disabledColor);
}

bool Selectable::isInteractable() const {
  // All three must hold, so `interactable` alone may be true on a widget that does not react.
  return interactable && activeAndEnabled() && CanvasGroup::allowsInteraction(object());
}

Color Selectable::tint() const {
  // Tested first, so a widget disabled while held shows the disabled tint.
  if (!isInteractable()) return colors.disabledColor;
  return pressed_ ? colors.pressedColor : colors.normalColor;
}

}  // namespace plat

/*
 * Registers the picture's settings and guards the two that need more than a plain store: the fill
 * amount, which is kept within 0..1, and the panel size taken from the sprite.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/panel.h"

PLAT_ENUM(plat::ImageType, {"Simple", plat::ImageType::Simple}, {"Sliced", plat::ImageType::Sliced},
          {"Tiled", plat::ImageType::Tiled}, {"Filled", plat::ImageType::Filled});
PLAT_ENUM(plat::FillMethod, {"Horizontal", plat::FillMethod::Horizontal}, {"Vertical", plat::FillMethod::Vertical},
          {"Radial90", plat::FillMethod::Radial90}, {"Radial180", plat::FillMethod::Radial180},
          {"Radial360", plat::FillMethod::Radial360});

namespace plat {

PLAT_REGISTER(Image, r) {
  r.field("sprite", &Image::sprite);
  r.field("color", &Image::color);
  r.field("raycastTarget", &Image::raycastTarget);
  r.field("imageType", &Image::imageType);
  r.field("fillMethod", &Image::fillMethod);
  r.field("fillOrigin", &Image::fillOrigin);
  // Registered through its setter, so a loaded amount is clamped just like one set by code.
  r.property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
  r.op("SetNativeSize", &Image::setNativeSize);
}

// For example, -0.5 is stored as 0 and 1.5 as 1.
void Image::setFillAmount(float amount) {
  // NaN would pass a plain clamp; it reads as empty.
  fillAmount_ = amount >= 0 ? std::min(amount, 1.0f) : 0.0f;
}

void Image::setNativeSize() {
  const Sprite* s = sprite.get();
  Panel* panel = get<Panel>();
  // Without a sprite or a panel the size is left as it was.
  if (s && panel) panel->sizeDelta = s->size();
}

}  // namespace plat

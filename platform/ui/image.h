#pragma once
// A picture on a panel. `fillAmount` is clamped to 0..1 whenever it is set,
// and reads back clamped, so "exactly 0" and "full" tests hold. With
// `raycastTarget` on, the panel takes pointer hits.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace plat {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Component {
  PLAT_COMPONENT(Image)
 public:
  Asset<Sprite> sprite;
  Color color;
  bool raycastTarget = true;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  // Sizes the panel to the sprite's pixels.
  void setNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace plat

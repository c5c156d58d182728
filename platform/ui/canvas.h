#pragma once
// The root of a piece of screen-space UI. Its rectangle is the whole screen
// (Display::width() x height()); the panels below it are measured in
// reference units, which `scaleFactor()` turns into pixels:
//   ConstantPixelSize    one unit is `pixelScale` pixels;
//   ScaleWithScreenSize  the screen is compared with `referenceResolution`
//                        by width (match 0), height (match 1) or a blend, so
//                        50 units at 1920x1080 are 50 pixels there and 25 at
//                        960x540.
// Canvases draw and take hits in `sortOrder` (higher on top; equal orders in
// creation order). A disabled canvas is neither drawn nor hit, while its
// objects stay active and their components keep running. A Canvas below
// another canvas counts as a plain panel of the outer one.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Component {
  PLAT_COMPONENT(Canvas)
 public:
  int sortOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  float pixelScale = 1;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;  // 0 width .. 1 height

  // Pixels per reference unit on the current screen.
  float scaleFactor() const;
  // Outermost canvases only take part in sorting; others are panels.
  bool isRoot() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace plat

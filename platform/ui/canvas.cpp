/*
 * Computes how many pixels one reference unit covers and keeps the UI module's list of canvases in
 * step with which ones are enabled. The scale is worked out from the current display size on each
 * call, so nothing needs refreshing when the screen changes.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/display/display.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_module.h"

PLAT_ENUM(plat::CanvasScaleMode, {"ConstantPixelSize", plat::CanvasScaleMode::ConstantPixelSize},
          {"ScaleWithScreenSize", plat::CanvasScaleMode::ScaleWithScreenSize});

namespace plat {

PLAT_REGISTER(Canvas, r) {
  r.field("sortOrder", &Canvas::sortOrder);
  r.field("scaleMode", &Canvas::scaleMode);
  r.field("pixelScale", &Canvas::pixelScale);
  r.field("referenceResolution", &Canvas::referenceResolution);
  r.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

float Canvas::scaleFactor() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return pixelScale > 0 ? pixelScale : 1;
  // A reference size of 0 or less has no usable ratio or logarithm, so the scale falls back to 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // Blended in log space, so that matching halfway treats a wider and a
  // taller screen alike.
  float byWidth = std::log2(static_cast<float>(Display::width()) / referenceResolution.x);
  float byHeight = std::log2(static_cast<float>(Display::height()) / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With a 1920x1080 reference on a 3840x1080 screen, the logs are 1 and 0; match 0.5 blends them
  // to 0.5, giving a scale of about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

bool Canvas::isRoot() const {
  // The search begins at the parent so that the canvas does not find itself.
  SceneObject* p = object().parent();
  return !p || !p->getInParents<Canvas>();
}

void Canvas::onEnable() {
  if (UiModule* ui = UiModule::of(Engine::current())) ui->addCanvas(*this);
}

void Canvas::onDisable() {
  // Unlike onEnable, this accepts that no engine is current, and then there is no list to leave.
  if (Engine* e = Engine::currentOrNull())
    if (UiModule* ui = UiModule::of(*e)) ui->removeCanvas(*this);
}

}  // namespace plat

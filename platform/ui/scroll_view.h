#pragma once
// A window (its own panel) onto a larger `content` panel, moved by dragging
// or by code. `normalizedPosition` is 0..1 on each axis: x 0 shows the left
// edge of the content, y 1 its top (so a fresh list reads from the top).
// Axes that are off, or content no larger than the window, do not move.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_receiver.h"

namespace plat {

class Panel;

class ScrollView final : public Component, public PointerReceiver {
  PLAT_COMPONENT(ScrollView)
 public:
  Ref<Panel> content;
  bool horizontal = false;
  bool vertical = true;

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2);
  // Scrolls so that the entry (an object inside the content) starts at the
  // window's top-left corner, as far as the content allows.
  void scrollTo(SceneObject& entry);

  void onDrag(const PointerInfo&) override;

 private:
  // How far the content's top-left corner lies beyond the window's
  // (pixels, x to the left, y upwards), and the most it may.
  Vec2 offset() const;
  Vec2 hidden() const;
  void moveContent(Vec2 pixels);
  void setOffset(Vec2 pixels);
};

}  // namespace plat

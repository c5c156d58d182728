#pragma once
// The rectangle of every UI object, relative to its parent's rectangle (or
// the screen, under a Canvas):
//   anchorMin, anchorMax  corners of the parent's rectangle (0..1) the
//                         rectangle is pinned to;
//   pivot                 the point of the rectangle (0..1) that position and
//                         rotation refer to;
//   anchoredPosition      the pivot's offset from the anchors, in the
//                         canvas's reference units;
//   sizeDelta             the size beyond the anchors' span, in units (the
//                         plain size when both anchors are equal).
// The object's own scale (x, y) scales the rectangle about its pivot.
//
// The object's Transform is kept in step: its world position is the pivot
// in screen pixels (after the first layout, which the UI module runs every
// frame and before every hit test). Setting the anchored position moves the
// Transform at once; moving the Transform (say, a dragged picture put at the
// pointer) moves the anchored position with it. Rotation is drawn, but hits
// use the unrotated rectangle.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace plat {

class Panel final : public Component {
  PLAT_COMPONENT(Panel)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  // Includes a move of the Transform not yet laid out.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2);

  // Worked out now from the parents' panels and the screen.
  Rect screenRect() const;
  Vec2 screenPosition() const;  // the pivot, in pixels
  // The size in reference units (the rectangle over the canvas's scale).
  Vec2 size() const;

 private:
  friend struct UiLayout;
  Vec2 anchoredPosition_;
  Vec3 writtenLocal_;  // the local position the layout last gave the Transform
  bool written_ = false;
};

}  // namespace plat

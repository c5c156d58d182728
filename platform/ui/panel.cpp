/*
 * Keeps a panel's anchored position and its Transform in agreement. The layout records the local
 * position it last wrote, and any difference from that counts as a move made since then.
 */
#include "platform/ui/panel.h"

#include "platform/scene/transform.h"
#include "platform/ui/ui_layout.h"

namespace plat {

PLAT_REGISTER(Panel, r) {
  r.field("anchorMin", &Panel::anchorMin);
  r.field("anchorMax", &Panel::anchorMax);
  r.field("pivot", &Panel::pivot);
  r.property("anchoredPosition", &Panel::anchoredPosition, &Panel::setAnchoredPosition);
  r.field("sizeDelta", &Panel::sizeDelta);
}

Vec2 Panel::anchoredPosition() const {
  if (!written_) return anchoredPosition_;
  // With a stored position of (10, 0), a Transform moved from the written (100, 50) to (105, 50)
  // reads as (15, 0).
  Vec3 moved = transform().localPosition() - writtenLocal_;
  return anchoredPosition_ + Vec2{moved.x, moved.y};
}

void Panel::setAnchoredPosition(Vec2 p) {
  if (!written_) {
    anchoredPosition_ = p;
    return;
  }
  // Once laid out, a unit of anchored position is a unit of the Transform's
  // local position: move the Transform along at once.
  Vec2 change = p - anchoredPosition();
  // The change must be taken before this line, since `anchoredPosition()` reads the stored value.
  // `writtenLocal_` is updated below for the same reason: otherwise this move would be counted a
  // second time.
  anchoredPosition_ = p;
  Vec3 local = transform().localPosition() + Vec3{change.x, change.y, 0};
  transform().setLocalPosition(local);
  writtenLocal_ = local;
}

Rect Panel::screenRect() const { return UiLayout::of(object()).rect; }

Vec2 Panel::screenPosition() const { return UiLayout::of(object()).pivot; }

Vec2 Panel::size() const {
  Placement here = UiLayout::of(object());
  Vec2 s = here.rect.size();
  // An axis scaled to zero reads as size 0 instead of dividing by zero.
  return {here.scale.x != 0 ? s.x / here.scale.x : 0, here.scale.y != 0 ? s.y / here.scale.y : 0};
}

}  // namespace plat

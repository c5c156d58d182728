/*
 * Scrolls by moving the content panel behind a fixed window. Dragging, `scrollTo` and
 * `setNormalizedPosition` each turn their request into a pixel offset for `setOffset`, which
 * clamps it and passes the difference to `moveContent`. No scroll position is stored: it is read
 * back from the two rectangles each time.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_module.h"

namespace plat {

PLAT_REGISTER(ScrollView, r) {
  r.field("content", &ScrollView::content);
  r.field("horizontal", &ScrollView::horizontal);
  r.field("vertical", &ScrollView::vertical);
  r.property("normalizedPosition", &ScrollView::normalizedPosition, &ScrollView::setNormalizedPosition);
}

namespace {
Rect windowOf(const SceneObject& o) { return UiLayout::of(o).rect; }
}  // namespace

Vec2 ScrollView::offset() const {
  Panel* c = content.get();
  if (!c) return {};
  Rect w = windowOf(object()), r = c->screenRect();
  return {w.min.x - r.min.x, r.max.y - w.max.y};
}

Vec2 ScrollView::hidden() const {
  Panel* c = content.get();
  if (!c) return {};
  Vec2 extra = c->screenRect().size() - windowOf(object()).size();
  return {std::max(0.0f, extra.x), std::max(0.0f, extra.y)};
}

Vec2 ScrollView::normalizedPosition() const {
  Vec2 o = offset(), h = hidden();
  // The y axis is flipped: with 200 pixels hidden, an offset of 50 from the top reads 0.75. An
  // axis with nothing hidden reads as its start, x 0 or y 1.
  return {h.x > 0 ? std::clamp(o.x / h.x, 0.0f, 1.0f) : 0, h.y > 0 ? std::clamp(1 - o.y / h.y, 0.0f, 1.0f) : 1};
}

void ScrollView::setNormalizedPosition(Vec2 n) {
  Vec2 h = hidden();
  setOffset({std::clamp(n.x, 0.0f, 1.0f) * h.x, (1 - std::clamp(n.y, 0.0f, 1.0f)) * h.y});
}

void ScrollView::setOffset(Vec2 target) {
  Vec2 h = hidden(), now = offset();
  // An axis that is off keeps its present offset, so callers may pass any target for it.
  Vec2 next{horizontal ? std::clamp(target.x, 0.0f, h.x) : now.x, vertical ? std::clamp(target.y, 0.0f, h.y) : now.y};
  // A larger offset means content further left or further up, so the two differences have opposite
  // signs.
  moveContent({now.x - next.x, next.y - now.y});
}

void ScrollView::moveContent(Vec2 pixels) {
  Panel* c = content.get();
  if (!c || (pixels.x == 0 && pixels.y == 0)) return;
  SceneObject* parent = c->object().parent();
  Vec2 scale = parent ? UiLayout::of(*parent).scale : Vec2{1, 1};
  // Anchored positions are in the parent's units: 30 pixels at scale 2 are 15 units.
  c->setAnchoredPosition(c->anchoredPosition() + Vec2{pixels.x / scale.x, pixels.y / scale.y});
}

void ScrollView::scrollTo(SceneObject& entry) {
  // Entries made this frame are placed by their layout group first.
  if (UiModule* ui = UiModule::of(Engine::current())) ui->refresh();
  Rect w = windowOf(object()), e = UiLayout::of(entry).rect;
  Vec2 now = offset();
  // An entry whose top is 80 pixels below the window's top adds 80 to the offset; near the end the
  // clamp stops it short.
  setOffset({now.x + (e.min.x - w.min.x), now.y + (w.max.y - e.max.y)});
}

void ScrollView::onDrag(const PointerInfo& p) {
  Vec2 now = offset();
  setOffset({now.x - p.delta.x, now.y + p.delta.y});
}

}  // namespace plat

/*
 * Turns anchors, pivots, offsets and scales into pixel rectangles, and gathers the objects that
 * take pointer hits. A layout starts at a canvas, whose placement is the whole display, and hands
 * each object's Placement down to its children; a query for one object climbs its parents instead
 * and uses the same arithmetic. Only the walk down from a canvas writes anything: it moves
 * Transforms to match panels and lets layout groups arrange children before those are visited.
 * Placements are in pixels, panel fields in the parent's units.
 */
#include "platform/ui/ui_layout.h"

#include "platform/display/display.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"

namespace plat {

namespace {

// The UI parts of one object, found in one pass over its components.
struct Parts {
  Panel* panel = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  LayoutGroup* layout = nullptr;
  // Set by an enabled Image or Text with raycastTarget on; either is enough.
  bool takesHits = false;

  explicit Parts(const SceneObject& o) {
    // By exact class (all of them are final): cheaper than casts, and this
    // runs for every UI object in every layout.
    static const TypeInfo* const panelType = &Panel::staticType();
    static const TypeInfo* const canvasType = &Canvas::staticType();
    static const TypeInfo* const groupType = &CanvasGroup::staticType();
    static const TypeInfo* const layoutType = &LayoutGroup::staticType();
    static const TypeInfo* const imageType = &Image::staticType();
    static const TypeInfo* const textType = &Text::staticType();
    for (auto& up : o.components()) {
      Component* c = up.get();
      const TypeInfo* t = &c->type();
      if (t == panelType) panel = static_cast<Panel*>(c);
      else if (t == imageType) takesHits |= c->enabled() && static_cast<Image*>(c)->raycastTarget;
      else if (t == textType) takesHits |= c->enabled() && static_cast<Text*>(c)->raycastTarget;
      else if (t == canvasType) canvas = static_cast<Canvas*>(c);
      else if (t == groupType) group = static_cast<CanvasGroup*>(c);
      else if (t == layoutType) layout = static_cast<LayoutGroup*>(c);
    }
  }
};

// A zero divisor gives 0 on that axis, so a panel scaled to nothing yields no infinities.
Vec2 divide(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }

// The panel's size in its parent's units, before its own scale.
Vec2 unscaledSize(const Panel& p, const Placement& parent) {
  // With a parent 800 pixels wide at scale 2, anchors 0 to 0.5 and a sizeDelta of -20, the width
  // is 800 * 0.5 / 2 - 20 = 180 units. Equal anchors leave sizeDelta alone.
  return divide(mul(parent.rect.size(), p.anchorMax - p.anchorMin), parent.scale) + p.sizeDelta;
}

}  // namespace

Placement UiLayout::ofScreen(const Canvas* canvas, const Panel* canvasPanel) {
  Placement out;
  out.rect = {{0, 0}, {static_cast<float>(Display::width()), static_cast<float>(Display::height())}};
  Vec2 pivot = canvasPanel ? canvasPanel->pivot : Vec2{0.5f, 0.5f};
  out.pivot = mul(out.rect.size(), pivot);
  float f = canvas ? canvas->scaleFactor() : 1;
  out.scale = {f, f};
  return out;
}

Placement UiLayout::place(const Panel& p, const Placement& parent) {
  Vec3 own = p.transform().localScale();
  Vec2 ownScale{own.x, own.y};
  Vec2 anchorLow = parent.rect.min + mul(parent.rect.size(), p.anchorMin);
  Vec2 anchorHigh = parent.rect.min + mul(parent.rect.size(), p.anchorMax);
  Vec2 size = mul(mul(unscaledSize(p, parent), parent.scale), ownScale);
  Placement out;
  // In the same parent, starting at 0, with anchors and pivot at 0.5, anchoredPosition 10 and
  // sizeDelta 100, the pivot lands at 400 + 10 * 2 = 420 and the rectangle spans 320 to 520.
  out.pivot = anchorLow + mul(anchorHigh - anchorLow, p.pivot) + mul(p.anchoredPosition(), parent.scale);
  out.rect.min = out.pivot - mul(size, p.pivot);
  out.rect.max = out.rect.min + size;
  out.scale = mul(parent.scale, ownScale);
  return out;
}

Placement UiLayout::of(const SceneObject& o) {
  Parts parts(o);
  if (parts.canvas && parts.canvas->isRoot()) return ofScreen(parts.canvas, parts.panel);
  // Without a root canvas above, the chain ends at the bare screen at scale 1. An object without a
  // panel passes its parent's placement through.
  Placement parent = o.parent() ? of(*o.parent()) : ofScreen(nullptr, nullptr);
  return parts.panel ? place(*parts.panel, parent) : parent;
}

namespace {

struct Walk {
  std::vector<HitEntry>* hits;
  void visit(SceneObject& o, const Placement& parent, bool blocks, bool isRoot);
};

void Walk::visit(SceneObject& o, const Placement& parent, bool blocks, bool isRoot) {
  Parts parts(o);
  Placement here = parent;
  // The root arrives already placed on the screen, so its own anchors are not applied.
  if (parts.panel && !isRoot) {
    here = UiLayout::place(*parts.panel, parent);
    UiLayout::follow(*parts.panel, here, parent);
  }
  // Once off, blocks stays off for the whole subtree: a group further down cannot turn it on
  // again.
  if (parts.group && parts.group->activeAndEnabled()) blocks = blocks && parts.group->blocksPointer;
  if (parts.layout && parts.panel && parts.layout->activeAndEnabled()) {
    // The group gets the size in the panel's own units. When it answers true the panel is placed
    // again, so the children below use the renewed rectangle.
    if (parts.layout->arrange(*parts.panel, divide(here.rect.size(), here.scale)) && !isRoot) {
      here = UiLayout::place(*parts.panel, parent);
      UiLayout::follow(*parts.panel, here, parent);
    }
  }
  // Added before the children, which makes later entries the ones on top.
  if (hits && blocks && parts.takesHits) hits->push_back({&o, here.rect});
  for (auto& child : o.children())
    if (child->activeInScene()) visit(*child, here, blocks, false);
}

}  // namespace

// Keeps the Transform's local position at the pivot's offset from the
// parent's pivot. A Transform moved since the last layout has moved the
// panel already (Panel::anchoredPosition); that move is kept.
void UiLayout::follow(Panel& p, const Placement& here, const Placement& parent) {
  p.anchoredPosition_ = p.anchoredPosition();
  Transform& t = p.transform();
  Vec3 local = t.localPosition();
  // A pivot at 420 under a parent pivot at 400 and scale 2 gives a local offset of 10.
  Vec2 offset = divide(here.pivot - parent.pivot, parent.scale);
  Vec3 next{offset.x, offset.y, local.z};
  if (next != local) t.setLocalPosition(next);
  p.writtenLocal_ = next;
  p.written_ = true;
}

void UiLayout::layOut(Canvas& canvas, std::vector<HitEntry>* hits) {
  SceneObject& root = canvas.object();
  Placement screen = ofScreen(&canvas, root.get<Panel>());
  Transform& t = root.transform();
  // The root sits at its pivot in pixels and carries the canvas scale, so children's local
  // positions can stay in canvas units. Its depth is kept.
  Vec3 pos{screen.pivot.x, screen.pivot.y, t.position().z};
  if (t.position() != pos) t.setPosition(pos);
  Vec3 scale{screen.scale.x, screen.scale.y, 1};
  if (t.localScale() != scale) t.setLocalScale(scale);
  Walk{hits}.visit(root, screen, true, true);
}

}  // namespace plat

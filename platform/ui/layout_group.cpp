/*
 * Flows the active children that have a panel into a column, a row or a grid. `arrange` collects
 * them in child order, works out each top-left corner inside the padding, and hands it to
 * `placeChild`, which rewrites the child's anchors, size and anchored position. The running extent
 * along the flow then becomes the group's own size when `fitContent` is on.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/panel.h"

PLAT_ENUM(plat::LayoutKind, {"Vertical", plat::LayoutKind::Vertical}, {"Horizontal", plat::LayoutKind::Horizontal},
          {"Grid", plat::LayoutKind::Grid});

namespace plat {

void describe(Fields<Padding>& f) {
  f.field("left", &Padding::left).field("right", &Padding::right).field("top", &Padding::top).field("bottom", &Padding::bottom);
}

PLAT_REGISTER(LayoutGroup, r) {
  r.field("kind", &LayoutGroup::kind);
  r.field("spacing", &LayoutGroup::spacing);
  r.field("padding", &LayoutGroup::padding);
  r.field("stretchChildren", &LayoutGroup::stretchChildren);
  r.field("fitContent", &LayoutGroup::fitContent);
  r.field("cellSize", &LayoutGroup::cellSize);
  r.field("columns", &LayoutGroup::columns);
}

namespace {
// Puts a child's top-left corner at `topLeft` (x right, y down from the
// group's top-left corner) with the given size.
void placeChild(Panel& p, Vec2 topLeft, Vec2 size) {
  // Both anchors sit at the parent's top-left corner, where y grows upwards, so the downward
  // offset is negated. The anchored position refers to the pivot: a 100x40 child with a centred
  // pivot and its corner at (10, 20) gets (60, -40).
  p.anchorMin = p.anchorMax = {0, 1};
  p.sizeDelta = size;
  p.setAnchoredPosition({topLeft.x + p.pivot.x * size.x, -(topLeft.y + (1 - p.pivot.y) * size.y)});
}
}  // namespace

bool LayoutGroup::arrange(Panel& own, Vec2 ownSize) {
  std::vector<Panel*> children;
  // Inactive children, and those without a panel, take no room and leave no gap.
  for (auto& c : object().children())
    if (c->activeInScene())
      if (Panel* p = c->get<Panel>()) children.push_back(p);

  Vec2 inner{ownSize.x - padding.left - padding.right, ownSize.y - padding.top - padding.bottom};
  float extent = 0;  // along the flow, padding included
  if (kind == LayoutKind::Grid) {
    // A row of n cells has only n - 1 gaps, hence the spacing added to the width: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. At least one cell is kept per row, which
    // also keeps the divisions below valid.
    int perRow = columns > 0 ? columns
                             : std::max(1, static_cast<int>(std::floor((inner.x + spacing) / (cellSize.x + spacing))));
    for (size_t i = 0; i < children.size(); ++i) {
      int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
      placeChild(*children[i], {padding.left + col * (cellSize.x + spacing), padding.top + row * (cellSize.y + spacing)},
                 cellSize);
    }
    // Rounds up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows. No children give 0 rows,
    // leaving just the padding.
    int rows = (static_cast<int>(children.size()) + perRow - 1) / perRow;
    extent = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing;
  } else {
    bool vertical = kind == LayoutKind::Vertical;
    float cursor = vertical ? padding.top : padding.left;
    for (Panel* p : children) {
      Vec2 size = p->size();
      // Only the size across the flow is replaced. `placeChild` stores it in the child's
      // `sizeDelta`, so it stays after stretching is turned off.
      if (stretchChildren) (vertical ? size.x : size.y) = vertical ? inner.x : inner.y;
      placeChild(*p, vertical ? Vec2{padding.left, cursor} : Vec2{cursor, padding.top}, size);
      cursor += (vertical ? size.y : size.x) + spacing;
    }
    // Removes the gap added after the last child. Top padding 5, two children of 30 and spacing 10
    // reach 85, then 75. An empty group added no gap, so its padding must stay whole.
    if (!children.empty()) cursor -= spacing;
    extent = cursor + (vertical ? padding.bottom : padding.right);
  }
  if (!fitContent) return false;
  float& ownExtent = kind == LayoutKind::Horizontal ? own.sizeDelta.x : own.sizeDelta.y;
  // Once the size has settled, later passes report no change.
  if (ownExtent == extent) return false;
  ownExtent = extent;
  return true;
}

}  // namespace plat

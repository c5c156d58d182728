#pragma once
// Lines up the active children that have a Panel, top-left first, in every
// layout (each frame and before each hit test), so entries made at run time
// from a template fall into place:
//   Vertical    top to bottom, each child its own height (`stretchChildren`:
//               as wide as the group inside the padding);
//   Horizontal  left to right, each child its own width (`stretchChildren`:
//               as tall as the group);
//   Grid        cells of `cellSize`, `columns` per row (0: as many as fit).
// Children are pinned to the group's top-left corner (their anchors are
// set). With `fitContent` the group's own size along the flow (its
// sizeDelta, so keep its anchors together on that axis) follows the
// children, which is what a scroll view's content wants.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

enum class LayoutKind { Vertical, Horizontal, Grid };

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};
void describe(Fields<Padding>&);

class Panel;

class LayoutGroup final : public Component {
  PLAT_COMPONENT(LayoutGroup)
 public:
  LayoutKind kind = LayoutKind::Vertical;
  float spacing = 0;
  Padding padding;
  bool stretchChildren = false;
  bool fitContent = false;
  Vec2 cellSize{100, 100};
  int columns = 0;

  // Places the children inside `innerSize` (reference units). True when it
  // changed the group's own size (fitContent).
  bool arrange(Panel& own, Vec2 ownSize);
};

}  // namespace plat

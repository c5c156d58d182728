#pragma once
// Scene-bound calls for the pointer notices of an element (see
// pointer_receiver.h for when each comes):
//   "pointerDown": [{"target": 4, "component": "Hold", "op": "Begin"}]
#include "platform/core/bound_calls.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_receiver.h"

namespace plat {

class PointerEvents final : public Component, public PointerReceiver {
  PLAT_COMPONENT(PointerEvents)
 public:
  BoundCalls pointerDown, pointerUp, click, beginDrag, drag, endDrag, drop;

  void onPointerDown(const PointerInfo&) override { pointerDown.invoke(); }
  void onPointerUp(const PointerInfo&) override { pointerUp.invoke(); }
  void onPointerClick(const PointerInfo&) override { click.invoke(); }
  void onBeginDrag(const PointerInfo&) override { beginDrag.invoke(); }
  void onDrag(const PointerInfo&) override { drag.invoke(); }
  void onEndDrag(const PointerInfo&) override { endDrag.invoke(); }
  void onDrop(const PointerInfo&) override { drop.invoke(); }
};

}  // namespace plat

/*
 * Registers the seven call lists under the names scene data uses; the handlers in the class invoke
 * the matching list.
 */
#include "platform/ui/pointer_events.h"

namespace plat {

PLAT_REGISTER(PointerEvents, r) {
  r.field("pointerDown", &PointerEvents::pointerDown);
  r.field("pointerUp", &PointerEvents::pointerUp);
  r.field("click", &PointerEvents::click);
  r.field("beginDrag", &PointerEvents::beginDrag);
  r.field("drag", &PointerEvents::drag);
  r.field("endDrag", &PointerEvents::endDrag);
  r.field("drop", &PointerEvents::drop);
}

}  // namespace plat

#pragma once
// Pointer notices for any component: implement the ones you need and the UI
// module calls them for the element your object is (the topmost object under
// the pointer that takes hits, or its nearest parent with a receiver).
//
//   class Joystick : public plat::Component, public plat::PointerReceiver {
//     void onDrag(const plat::PointerInfo& p) override { knob += p.delta; }
//   };
//
// Notices reach only live, started components (Engine::canReceive).
#include "platform/math/vec.h"

namespace plat {

struct PointerInfo {
  int pointerId = 0;
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 delta;          // moved since the last notice for this pointer
  Vec2 pressPosition;  // where it came down
};

class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;
  virtual void onPointerDown(const PointerInfo&) {}
  // To the element that got the down, wherever the pointer is now.
  virtual void onPointerUp(const PointerInfo&) {}
  // Released over the element that got the down.
  virtual void onPointerClick(const PointerInfo&) {}
  virtual void onBeginDrag(const PointerInfo&) {}
  virtual void onDrag(const PointerInfo&) {}
  // Before the dragged element's onEndDrag, to the element under the pointer.
  virtual void onDrop(const PointerInfo&) {}
  virtual void onEndDrag(const PointerInfo&) {}
};

}  // namespace plat

#pragma once
// The retained UI toolkit: screen-space canvases of panels, drawn and hit in
// order, with widgets that game code and scene files configure.
//
//   canvas.h          Canvas: screen space, sort order, scaling to a reference resolution
//   panel.h           Panel: anchors, pivot, anchored position, size; screen rectangle
//   canvas_group.h    CanvasGroup: alpha, blocksPointer, interactable for a subtree
//   image.h, text.h   Image (Sprite, colour, fill), Text
//   button.h, toggle.h, slider.h, scrollbar.h, scroll_view.h, dropdown.h,
//   input_field.h     the widgets; their events are UiEvents (ui_event.h)
//   layout_group.h    LayoutGroup: vertical, horizontal, grid
//   pointer_events.h  PointerEvents: scene-bound calls per pointer notice
//   pointer_receiver.h  PointerReceiver: pointer notices for any component
//   ui_module.h       the hit testing and routing in the frame
//   text_keyboard.h   the on-screen text keyboard
//
// Ui drives the same routing from code, as a finger would, at once:
//
//   plat::Ui::click(*world.findPath("Menu/Play"));   // press and release at its centre
//   plat::Ui::pointerDown(0, {100, 200}); plat::Ui::pointerMove(0, {300, 200}); plat::Ui::pointerUp(0, {300, 200});
//
// Without a running engine every call does nothing.
#include "platform/math/vec.h"

namespace plat {

class SceneObject;

class Ui {
 public:
  // Presses and releases pointer `pointerId` at the centre of the object's
  // rectangle. True when the press landed on the object or inside it (not
  // on something covering it, nor on nothing).
  static bool click(SceneObject&, int pointerId = 0);
  // Whether a press at the object's centre would land on it or inside it;
  // `covering` gets what it would land on instead (may be null).
  static bool reachable(SceneObject&, SceneObject** covering = nullptr);
  static Vec2 centreOf(const SceneObject&);

  static void pointerDown(int pointerId, Vec2 screen);
  static void pointerMove(int pointerId, Vec2 screen);
  static void pointerUp(int pointerId, Vec2 screen);

  // The topmost element that takes hits at that point now, or null.
  static SceneObject* elementAt(Vec2 screen);
  static bool pointerOverUi(int pointerId);
};

}  // namespace plat

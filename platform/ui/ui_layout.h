#pragma once
// Working out where panels are on the screen (inside the UI module; game
// code asks Panel::screenRect()).
#include <vector>

#include "platform/ui/rect.h"

namespace plat {

class Canvas;
class Panel;
class SceneObject;

// Where an object's rectangle lies, and how many pixels one of its
// children's units is.
struct Placement {
  Rect rect;
  Vec2 pivot;     // pixels
  Vec2 scale{1, 1};
};

// An object that takes pointer hits, in drawing order.
struct HitEntry {
  SceneObject* object;
  Rect rect;
};

struct UiLayout {
  static Placement ofScreen(const Canvas* canvas, const Panel* canvasPanel);
  static Placement place(const Panel&, const Placement& parent);
  // Placement of any object now, from its parents (O(depth)).
  static Placement of(const SceneObject&);
  // Lays out the canvas's subtree: layout groups arrange their children,
  // Transforms follow their panels (or the panels follow moved Transforms).
  // Appends the objects that take hits when `hits` is given.
  static void layOut(Canvas&, std::vector<HitEntry>* hits);
  // Moves the Transform with the panel.
  static void follow(Panel&, const Placement& here, const Placement& parent);
};

}  // namespace plat

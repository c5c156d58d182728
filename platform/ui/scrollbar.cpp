/*
 * Turns a pointer position along the bar's panel into a value from 0 to 1. Presses and drags go
 * through `followPointer` to `setValue`, which raises the event only on a real change, while
 * registered content sets the value silently.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/ui/panel.h"

namespace plat {

PLAT_REGISTER(Scrollbar, r) {
  describeSelectable(r);
  r.field("vertical", &Scrollbar::vertical);
  r.property("value", &Scrollbar::value, &Scrollbar::setValueSilently);
  r.property("size", &Scrollbar::size, &Scrollbar::setSize);
  r.field("onValueChanged", &Scrollbar::onValueChanged);
  r.op("SetValue", &Scrollbar::setValue);
}

// Written so that NaN fails the comparison and becomes 0.
static float unit(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }

void Scrollbar::setValue(float v) {
  float next = unit(v);
  // Compared after clamping, so dragging on past an end raises nothing more.
  if (next == value_) return;
  value_ = next;
  onValueChanged.raise(value_);
}

void Scrollbar::setValueSilently(float v) { value_ = unit(v); }
void Scrollbar::setSize(float s) { size_ = unit(s); }

void Scrollbar::followPointer(Vec2 screen) {
  if (!isInteractable()) return;
  Panel* panel = get<Panel>();
  if (!panel) return;
  Rect r = panel->screenRect();
  float length = vertical ? r.size().y : r.size().x;
  float at = vertical ? screen.y - r.min.y : screen.x - r.min.x;
  // On a horizontal bar from x 100 to 300, a pointer at 150 gives 0.25. A bar without length keeps
  // its value.
  if (length > 0) setValue(at / length);
}

void Scrollbar::onPointerDown(const PointerInfo& p) {
  // The base call records the press that `tint` reads.
  Selectable::onPointerDown(p);
  followPointer(p.position);
}

void Scrollbar::onDrag(const PointerInfo& p) { followPointer(p.position); }

}  // namespace plat

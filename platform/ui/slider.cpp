/*
 * Maps the pointer's place across the panel to a value in the slider's range. The stored number
 * may be raw, because `value()` passes it through `fit` on each read; content can therefore set
 * the value before the limits.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/panel.h"

namespace plat {

PLAT_REGISTER(Slider, r) {
  describeSelectable(r);
  r.field("minValue", &Slider::minValue);
  r.field("maxValue", &Slider::maxValue);
  r.field("wholeNumbers", &Slider::wholeNumbers);
  r.property("value", &Slider::value, &Slider::setValueSilently);
  r.field("onValueChanged", &Slider::onValueChanged);
  r.op("SetValue", &Slider::setValue);
}

float Slider::fit(float v) const {
  // Swapped limits are accepted: a minimum of 10 and maximum of 0 still clamp to 0..10.
  float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  if (!(v >= low)) v = low;  // NaN too
  if (v > high) v = high;
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
  // Compares values as read, not as stored: a raw 5 in the range 0..1 already reads 1, so setting
  // 1 raises nothing.
  float before = value();
  value_ = fit(v);
  if (value() != before) onValueChanged.raise(value());
}

float Slider::normalizedValue() const {
  // Also works for swapped limits: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return maxValue == minValue ? 0 : (value() - minValue) / (maxValue - minValue);
}

void Slider::followPointer(Vec2 screen) {
  if (!isInteractable()) return;
  Panel* panel = get<Panel>();
  if (!panel) return;
  Rect r = panel->screenRect();
  float along = r.size().x > 0 ? std::clamp((screen.x - r.min.x) / r.size().x, 0.0f, 1.0f) : 0;
  // In the range 0..10, a pointer 34% along gives 3.4, which `fit` makes 3 with `wholeNumbers`.
  setValue(minValue + along * (maxValue - minValue));
}

void Slider::onPointerDown(const PointerInfo& p) {
  Selectable::onPointerDown(p);
  followPointer(p.position);
}

void Slider::onDrag(const PointerInfo& p) { followPointer(p.position); }

}  // namespace plat

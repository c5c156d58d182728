#pragma once
// A value between `minValue` and `maxValue` (whole numbers only with
// `wholeNumbers`), dragged along the slider's panel from left (min) to right
// (max). `value()` always reads clamped and rounded, whatever order content
// sets the fields in. `onValueChanged(value)` is raised when the value
// changes, by the pointer or by code (setValue); setValueSilently never
// raises it.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace plat {

class Slider final : public Selectable {
  PLAT_COMPONENT(Slider)
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value() const { return fit(value_); }
  void setValue(float v);
  void setValueSilently(float v) { value_ = v; }
  // 0..1 along the range.
  float normalizedValue() const;

  void onPointerDown(const PointerInfo&) override;
  void onDrag(const PointerInfo&) override;

 private:
  float fit(float v) const;
  void followPointer(Vec2 screen);
  float value_ = 0;
};

}  // namespace plat

#pragma once
// A scroll bar: `value` 0..1 (clamped) along its panel, left to right, or
// bottom to top when `vertical`; `size` 0..1 is the handle's share.
// `onValueChanged(value)` is raised when the value changes, by the pointer
// or by code.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace plat {

class Scrollbar final : public Selectable {
  PLAT_COMPONENT(Scrollbar)
 public:
  bool vertical = false;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueSilently(float v);
  float size() const { return size_; }
  void setSize(float s);

  void onPointerDown(const PointerInfo&) override;
  void onDrag(const PointerInfo&) override;

 private:
  void followPointer(Vec2 screen);
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace plat

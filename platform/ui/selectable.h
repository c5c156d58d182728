#pragma once
// What every widget that reacts to the pointer shares: the `interactable`
// flag (game state as much as looks: read it back freely) and the tints for
// its states. A widget reacts only while it is interactable, enabled, on an
// active object and under no CanvasGroup that forbids it; otherwise it still
// takes the hit and swallows the press.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_receiver.h"

namespace plat {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};
void describe(Fields<ColorBlock>&);

class Selectable : public Component, public PointerReceiver {
 public:
  bool interactable = true;
  ColorBlock colors;

  bool isInteractable() const;
  bool pressed() const { return pressed_; }
  // The tint for the current state.
  Color tint() const;

  void onPointerDown(const PointerInfo&) override { pressed_ = true; }
  void onPointerUp(const PointerInfo&) override { pressed_ = false; }
  void onDisable() override { pressed_ = false; }

 protected:
  template <class T>
  static void describeSelectable(Registration<T>& r) {
    r.template field<bool>("interactable", &T::interactable);
    r.template field<ColorBlock>("colors", &T::colors);
  }

 private:
  bool pressed_ = false;
};

}  // namespace plat

#pragma once
// Keyboard keys, named buttons and named axes: the device (a window, the
// headless runner) reports what is held; once per frame, in the input phase,
// the module works out what the game sees this frame. Game code reads it
// through the Input facade (input.h).
//
// Bindings: the "Horizontal" axis is fed by A/D and the left/right arrows,
// "Vertical" by S/W and the down/up arrows; the "Jump", "Submit" and
// "Cancel" buttons by Space, Return and Escape. Any other name is a virtual
// axis or button, set by on-screen controls or scripts.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/module.h"
#include "platform/input/key.h"
#include "platform/input/press_state.h"

namespace plat {

class Engine;

class InputModule : public EngineModule {
 public:
  // A key-driven axis moves towards its target by this much per second
  // (unscaled), and snaps to zero first when the direction reverses.
  static constexpr float kAxisSpeed = 3.0f;

  InputModule();

  static InputModule* of(Engine&);
  // The engine's input module, added when it has none.
  static InputModule& ensure(Engine&);

  // --- Reported by the device; the game sees it from the next frame on -----
  void setKey(Key, bool held);
  void setVirtualAxis(std::string_view name, float value);  // clamped to -1..1
  void setVirtualButton(std::string_view name, bool held);

  // --- This frame, as the game sees it ---------------------------------------
  bool keyHeld(Key k) const { return keys_[index(k)].held(); }
  bool keyDown(Key k) const { return keys_[index(k)].down(); }
  bool keyUp(Key k) const { return keys_[index(k)].up(); }
  // Smoothed for keys; a virtual value counts as it is. When both give a
  // value, the larger one (by size) wins. Unknown names read 0.
  float axis(std::string_view name) const;
  // -1, 0 or 1 from the keys, without smoothing; or the virtual value.
  float axisRaw(std::string_view name) const;
  bool buttonHeld(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;

  void readInput(Engine&) override;

 private:
  struct Axis {
    std::vector<Key> negative, positive;
    float virtualValue = 0;
    float smoothedKeys = 0;
    float value = 0, raw = 0;  // this frame
  };
  struct Button {
    std::vector<Key> keys;
    PressState virtualPress;
    bool held = false, down = false, up = false;  // this frame
  };
  static size_t index(Key k) { return static_cast<size_t>(k); }
  bool anyHeld(const std::vector<Key>& keys) const;
  void updateAxis(Axis&, float seconds);
  void updateButton(Button&);

  std::array<PressState, kKeyCount> keys_;
  std::map<std::string, Axis, std::less<>> axes_;
  std::map<std::string, Button, std::less<>> buttons_;
};

}  // namespace plat

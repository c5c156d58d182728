#pragma once
// Keys, fingers, the mouse, tilt, named buttons and named axes: the device
// (a window, a phone, the headless runner) reports what is held and where;
// once per frame, in the input phase, the module works out what the game sees
// this frame. Game code reads it through the Input facade (input.h).
//
// Bindings: the "Horizontal" axis is fed by A/D and the left/right arrows,
// "Vertical" by S/W and the down/up arrows; the "Jump", "Submit" and
// "Cancel" buttons by Space, Return and Escape. Any other name is a virtual
// axis or button, set by on-screen controls or scripts. "Mouse X" and
// "Mouse Y" read the mouse's movement this frame (pixels x kMouseAxisScale),
// "Mouse ScrollWheel" the wheel (notches x kMouseAxisScale); raw reads the same.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/module.h"
#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/input/mouse_tracker.h"
#include "platform/input/press_state.h"
#include "platform/input/touch_tracker.h"
#include "platform/math/vec.h"

namespace plat {

class Engine;

class InputModule : public EngineModule {
 public:
  // A key-driven axis moves towards its target by this much per second
  // (unscaled), and snaps to zero first when the direction reverses.
  static constexpr float kAxisSpeed = 3.0f;
  static constexpr float kMouseAxisScale = 0.1f;

  InputModule();

  static InputModule* of(Engine&);
  // The engine's input module, added when it has none.
  static InputModule& ensure(Engine&);

  // --- Reported by the device; the game sees it from the next frame on -----
  void setKey(Key, bool held);
  void setVirtualAxis(std::string_view name, float value);  // clamped to -1..1
  void setVirtualButton(std::string_view name, bool held);
  // A finger (id 0 and up) or the mouse's left button (id -1) at a screen
  // point, held or not. Like the keys, reports between two frames are each
  // seen in a frame of their own: down, move, up give three frames. Other
  // ids are ignored.
  void reportPointer(int id, Vec2 position, bool held);
  // Lets go of a pointer where it was last reported.
  void releasePointer(int id);
  // The system took every finger away (a call came in): each one held ends
  // as Canceled.
  void cancelTouches();
  void setMouseButton(int button, bool held);  // 0 left, 1 right, 2 middle
  void setMousePosition(Vec2);
  void addMouseScroll(Vec2 notches);  // summed into the next frame
  void setAcceleration(Vec3 g);
  // Where the device last put a finger that is down (nullopt when it is
  // not), or the mouse (id -1) wherever it is.
  std::optional<Vec2> reportedPosition(int id) const;

  // --- Switches the game sets; they apply at once ---------------------------
  // On (the default): the first finger to come down, while no other drives
  // the mouse, holds button 0 and places the pointer until it lifts.
  bool simulateMouseWithTouches() const { return simulateMouse_; }
  void setSimulateMouseWithTouches(bool on) { simulateMouse_ = on; }
  CursorLockMode cursorLockState() const { return cursorLock_; }
  void setCursorLockState(CursorLockMode m) { cursorLock_ = m; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool v) { cursorVisible_ = v; }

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

  const std::vector<Pointer>& pointers() const { return pointers_; }
  const std::vector<Touch>& touches() const { return touches_.touches(); }
  bool mouseButtonHeld(int button) const { return mouse_.held(button); }
  bool mouseButtonDown(int button) const { return mouse_.down(button); }
  bool mouseButtonUp(int button) const { return mouse_.up(button); }
  // In the lock's terms: the screen's centre while Locked, kept on the
  // screen while Confined.
  Vec2 mousePosition() const;
  Vec2 mouseScrollDelta() const { return mouse_.scroll(); }
  Vec3 acceleration() const { return acceleration_; }

  void readInput(Engine&) override;

 private:
  struct Axis {
    std::vector<Key> negative, positive;
    float virtualValue = 0;
    float mouseValue = 0;  // the mouse axes: movement this frame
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
  void updateMouseAxes();
  void collectPointers();
  const Touch* fingerDrivingMouse();

  std::array<PressState, kKeyCount> keys_;
  std::map<std::string, Axis, std::less<>> axes_;
  std::map<std::string, Button, std::less<>> buttons_;
  TouchTracker touches_;
  MouseTracker mouse_;
  std::vector<Pointer> pointers_;
  Vec3 acceleration_, reportedAcceleration_;
  bool simulateMouse_ = true;
  std::optional<int> mouseFinger_;
  CursorLockMode cursorLock_ = CursorLockMode::None;
  bool cursorVisible_ = true;
};

}  // namespace plat

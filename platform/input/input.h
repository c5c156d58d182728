#pragma once
// What the player is pressing and touching this frame, for game code.
//
//   if (plat::Input::keyDown(plat::Key::Space)) jump();
//   float walk = plat::Input::axis("Horizontal");
//   for (int i = 0; i < plat::Input::touchCount(); ++i) aim(plat::Input::touch(i));
//
// Reads go to the running engine's InputModule (see input_module.h for the
// bindings and smoothing); without one every read is false or 0 and every
// set does nothing. Down and up hold for exactly the one frame of the change.
//
// Screen points are in pixels, origin at the bottom-left corner of the
// screen (Display::width() x Display::height()).
#include <string_view>
#include <vector>

#include "platform/input/key.h"
#include "platform/math/vec.h"

namespace plat {

// A finger, or the mouse's left button (id -1), as the UI sees it.
struct Pointer {
  int id;
  Vec2 position;
  Vec2 delta;  // moved since the last frame
  bool held;
  bool pressedThisFrame;
  bool releasedThisFrame;
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 rawPosition;     // where the finger first came down
  Vec2 deltaPosition;   // moved since the last frame
  float deltaTime = 0;  // seconds since the touch last changed
  int tapCount = 1;     // quick taps in the same spot count up
  TouchPhase phase = TouchPhase::Began;
  float pressure = 1;
  float maxPossiblePressure = 1;
  float radius = 0;
  float radiusVariance = 0;
  float altitudeAngle = 0;
  float azimuthAngle = 0;
  TouchType type = TouchType::Direct;
};

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

class Input {
 public:
  static bool keyHeld(Key);
  static bool keyDown(Key);
  static bool keyUp(Key);

  static float axis(std::string_view name);
  static float axisRaw(std::string_view name);
  // On-screen sticks and scripts; the game sees the value from the next frame.
  static void setVirtualAxis(std::string_view name, float value);

  static bool buttonHeld(std::string_view name);
  static bool buttonDown(std::string_view name);
  static bool buttonUp(std::string_view name);
  static void setVirtualButton(std::string_view name, bool held);

  // Every finger, and the mouse's left button as id -1, that is held or was
  // released this frame; fingers in the order they came down, mouse last.
  static const std::vector<Pointer>& pointers();

  // Fingers on the screen this frame (including those that ended this frame).
  static int touchCount();
  // Touch i of touchCount(); out of range gives a default Touch.
  static Touch touch(int index);

  // Buttons 0 (left), 1 (right), 2 (middle); others read false.
  static bool mouseButtonHeld(int button);
  static bool mouseButtonDown(int button);
  static bool mouseButtonUp(int button);
  static Vec2 mousePosition();
  static Vec2 mouseScrollDelta();  // y: wheel notches this frame

  // When on, the first touch also drives mouse button 0 and the position.
  static bool simulateMouseWithTouches();
  static void setSimulateMouseWithTouches(bool);

  static CursorLockMode cursorLockState();
  static void setCursorLockState(CursorLockMode);
  static bool cursorVisible();
  static void setCursorVisible(bool);

  // The device's tilt in g (x right, y up, z out of the screen): a phone
  // lying flat, face up, reads (0, 0, -1). Zero until a device or script
  // reports one.
  static Vec3 acceleration();
};

}  // namespace plat

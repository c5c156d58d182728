#pragma once
// What the player is pressing this frame, for game code.
//
//   if (plat::Input::keyDown(plat::Key::Space)) jump();
//   float walk = plat::Input::axis("Horizontal");
//
// Reads go to the running engine's InputModule (see input_module.h for the
// bindings and smoothing); without one every read is false or 0 and every
// set does nothing. Down and up hold for exactly the one frame of the change.
#include <string_view>

#include "platform/input/key.h"

namespace plat {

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
};

}  // namespace plat

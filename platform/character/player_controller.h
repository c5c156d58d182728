#pragma once
// Walks the player's character: each frame it reads the "Horizontal" and
// "Vertical" axes (the keyboard's WASD and arrow keys and the on-screen
// VirtualJoystick both feed them), turns that into a direction relative to
// the camera's facing on the ground plane, and moves the CharacterBody on
// its object. Holding the "Sprint" button (virtual, or left shift)
// multiplies the speed. Gravity pulls the body down while it is off the
// ground. The character turns towards where it walks, and the Animator on
// its object (if any) gets its horizontal speed in the float parameter
// named by `speedParameter`.
//
// It stops when disabled or when its object is deactivated. While the
// `controls` canvas is set and not shown (the HUD hides it to take the
// controls away), it reads no input: the character stops walking but
// still falls.
#include <string>

#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

class Canvas;
class CharacterBody;

class PlayerController : public Component {
  PLAT_COMPONENT(PlayerController)
 public:
  float walkSpeed = 2;         // metres per second at full stick
  float sprintMultiplier = 2;  // applied while sprinting
  float turnSpeed = 720;       // degrees per second towards the walking direction
  float gravity = 9.81f;       // metres per second squared, downwards
  std::string speedParameter = "speed";
  std::string sprintButton = "Sprint";
  Ref<SceneObject> view;       // walking is relative to its facing; the main camera when unset
  Ref<Canvas> controls;        // no input while set and not shown

  // Input is read this frame (the controls are shown, or there are none).
  bool readingInput() const;
  // The horizontal speed of the last frame's walk, metres per second.
  float currentSpeed() const { return speed_; }

  void onFrame() override;
  void onDisable() override;

 private:
  Vec3 wantedDirection() const;  // world axes, length 0..1
  void turnTowards(Vec3 direction, float dt);
  void feedAnimator(float speed);

  float fallSpeed_ = 0;
  float speed_ = 0;
};

}  // namespace plat

#pragma once
// A body for walking characters: moved only by move(), which slides along
// what it hits instead of passing through. Its shape is the first solid
// collider on its object (a capsule, usually). It counts as a body for
// trigger volumes. grounded() tells whether the last move ended standing
// on something no steeper than slopeLimit.
#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

class CharacterBody final : public Component {
  PLAT_COMPONENT(CharacterBody)
 public:
  float slopeLimit = 45;     // degrees; steeper ground is a wall
  float skinWidth = 0.01f;   // gap kept from what it touches

  // Moves by `delta` (world axes) at once, sliding along surfaces it meets.
  void move(Vec3 delta);
  bool grounded() const { return grounded_; }
  // What the last move achieved, per second of frame time.
  Vec3 velocity() const { return velocity_; }

  void onEnable() override;
  void onDestroy() override;

 private:
  bool grounded_ = false;
  Vec3 velocity_;
};

}  // namespace plat

#pragma once
// Game-facing clock of the running engine.
#include <cstdint>

namespace plat {

struct Time {
  // Scaled seconds of this frame (0 at time scale 0); the physics step inside
  // physics-step work and physics notices.
  static float delta();
  static float unscaledDelta();
  static float now();          // scaled seconds since start
  static float unscaledNow();
  static float scale();
  static void setScale(float);
  static float physicsStep();
  static uint64_t frame();
  static int targetFrameRate();
  static void setTargetFrameRate(int);
};

}  // namespace plat

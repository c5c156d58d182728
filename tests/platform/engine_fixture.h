#pragma once
// A fresh engine for each test, with an in-memory preference store and an
// empty log.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"

namespace plat::testing {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    Prefs::useMemory();
    Log::clear();
  }
  // Frames of 0.1 s unless said otherwise: waits of whole tenths land exactly.
  void frames(int n, float dt = 0.1f) { engine.runFrames(n, dt); }
  World& world() { return engine.world(); }

  Engine engine;
};

}  // namespace plat::testing

#pragma once
// Remembers which collider pairs touched in the last step and sorts this
// step's pairs into ended, begun and lasting, each in a stable order (by the
// two colliders' creation serials).
#include <cstdint>
#include <vector>

#include "platform/math/vec.h"

namespace plat {

class Collider;
class SceneObject;

struct TouchingPair {
  Collider* a = nullptr;  // the one created first
  Collider* b = nullptr;
  SceneObject* bodyObjectA = nullptr;  // the object of a's body, when it has one
  SceneObject* bodyObjectB = nullptr;
  Vec3 point;
  Vec3 velocityA, velocityB;
  uint64_t serialA = 0, serialB = 0;
};

// Orders a and b by creation (swapping every per-side field).
TouchingPair orderedPair(Collider& a, Collider& b, SceneObject* bodyObjectA, SceneObject* bodyObjectB);

class PairTracker {
 public:
  struct Changes {
    std::vector<TouchingPair> ended, begun, lasting;
  };
  // `now` may hold duplicates and be in any order.
  Changes update(std::vector<TouchingPair> now);
  // Drops every remembered pair with that collider, with no notice.
  void forget(const Collider&);

 private:
  std::vector<TouchingPair> last_;  // sorted, unique
};

}  // namespace plat

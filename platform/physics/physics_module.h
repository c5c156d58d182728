#pragma once
// Physics in the frame (order 300). Each fixed step: bring Bullet up to date
// with the scene (objects moved by code, kinematic bodies, objects and
// colliders switched on or off), step Bullet once, write dynamic bodies'
// poses back, then deliver trigger leave, enter and stay notices and contact
// end and begin notices (rules in physics.h).
#include <memory>
#include <vector>

#include "platform/engine/module.h"
#include "platform/physics/pair_tracker.h"

namespace plat {

class BulletScene;
class Collider;
class Component;
class Engine;

class PhysicsModule : public EngineModule {
 public:
  PhysicsModule();
  ~PhysicsModule() override;

  static PhysicsModule* of(Engine&);
  // The running engine's physics, or null when there is none.
  static PhysicsModule* current();

  // Colliders and bodies register while they live.
  void addCollider(Collider&);
  void colliderSwitchedOff(Collider&);  // forgets its overlaps at once
  void removeCollider(Collider&);
  void addBody(Component&);
  void removeBody(Component&);

  BulletScene& scene() { return *scene_; }

  void physicsStep(Engine&, float step) override;

 private:
  struct Touches {
    std::vector<TouchingPair> triggers, contacts;
  };
  // Every overlapping trigger pair and solid contact after the last Bullet step.
  Touches gatherTouches() const;
  void deliver(const PairTracker::Changes& triggers, const PairTracker::Changes& contacts);

  std::unique_ptr<BulletScene> scene_;
  PairTracker triggers_, contacts_;
};

}  // namespace plat

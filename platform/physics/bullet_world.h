#pragma once
// The Bullet objects that make one dynamics world, wired the usual way
// (dynamic AABB tree broadphase, default narrowphase, sequential impulse
// solver). Shared by the physics module and the benchmark's reference world.
#include <btBulletDynamicsCommon.h>

namespace plat {

struct BulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  BulletWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
};

}  // namespace plat

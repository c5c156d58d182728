/*
 * Moves a character by sweeping its shape through the Bullet world and sliding what is left of the
 * step along the surfaces it meets. The Transform holds the position: move() reads it, works out
 * the end point and writes it back, while the physics scene supplies the shape and the obstacles.
 * Grounded state and velocity are recomputed by each move. The body must be registered with the
 * scene, as onEnable() does, or move() passes through everything.
 */
#include "platform/physics/character_body.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/physics_module.h"
#include "platform/scene/transform.h"

namespace plat {

PLAT_REGISTER(CharacterBody, r) {
  r.field("slopeLimit", &CharacterBody::slopeLimit);
  r.field("skinWidth", &CharacterBody::skinWidth);
}

namespace {

// The nearest solid thing in the way, other than the character itself.
struct SweepHit : btCollisionWorld::ClosestConvexResultCallback {
  explicit SweepHit(const btCollisionObject* self)
      : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)), self(self) {}
  // Replaces Bullet's own group and mask test: triggers carry the no-response flag and must not
  // stop the character.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != self && !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
           proxy->m_collisionFilterMask != 0;
  }
  const btCollisionObject* self;
};

constexpr int kSlideIterations = 4;

}  // namespace

void CharacterBody::move(Vec3 delta) {
  PhysicsModule* physics = PhysicsModule::current();
  BodyProxy* proxy = physics ? physics->scene().bodyProxy(*this) : nullptr;
  if (proxy) {
    physics->scene().prepareQueries();
    if (!proxy->rb || proxy->parts.empty()) proxy = nullptr;
  }
  Transform& t = transform();
  Vec3 start = t.position();
  if (!proxy) {  // no shape to collide with: a plain move
    t.setPosition(start + delta);
    grounded_ = false;
  } else {
    auto* shape = static_cast<btConvexShape*>(proxy->partShapes[0].get());
    btTransform local = proxy->partPoses[0].toBt();
    btQuaternion turn = toBt(t.rotation());
    // Compared with the y of a unit normal: at 45 degrees the bound is about 0.707, so a 30 degree
    // slope (0.866) is ground and a 60 degree one (0.5) a wall.
    float minGroundY = std::cos(slopeLimit * 3.14159265f / 180.0f);
    Vec3 pos = start, remaining = delta;
    grounded_ = false;
    for (int i = 0; i < kSlideIterations && remaining.sqrLength() > 1e-12f; ++i) {
      btTransform from = btTransform(turn, toBt(pos)) * local;
      btTransform to = btTransform(turn, toBt(pos + remaining)) * local;
      SweepHit hit(proxy->rb.get());
      physics->scene().world().convexSweepTest(shape, from, to, hit);
      if (!hit.hasHit()) {
        pos += remaining;
        break;
      }
      float length = remaining.length();
      // With remaining (3, -4, 0), a hit half way and a skin of 0.01, travel is 2.49 out of 5. The
      // clamp stops a hit nearer than the skin from pushing the character backwards.
      float travel = std::max(0.0f, length * float(hit.m_closestHitFraction) - skinWidth);
      pos += remaining * (travel / length);
      Vec3 normal = fromBt(hit.m_hitNormalWorld).normalized();
      if (normal.y >= minGroundY) grounded_ = true;
      remaining = remaining * (1 - travel / length);
      // In that example (1.506, -2.008, 0) is left, and a flat floor reduces it to (1.506, 0, 0)
      // for the next pass.
      remaining -= normal * dot(remaining, normal);  // slide along it
    }
    t.setPosition(pos);
  }
  float dt = Engine::current().delta();
  velocity_ = dt > 0 ? (t.position() - start) / dt : Vec3::zero();
}

void CharacterBody::onEnable() {
  if (auto* physics = PhysicsModule::current()) physics->addBody(*this);
}

void CharacterBody::onDestroy() {
  if (auto* physics = PhysicsModule::current()) physics->removeBody(*this);
}

}  // namespace plat

/*
 * Casts rays through the Bullet world and translates the nearest accepted hit back into scene
 * terms. The callback filters in two stages: whole objects by trigger flag before the shape test,
 * then single colliders by layer once a hit is known. A screen ray is first turned into a world
 * ray by the camera and then takes the same path.
 */
#include <cmath>

#include "platform/physics/bullet_scene.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_module.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace plat {

namespace {

// Keeps the nearest hit on a collider in the mask, skipping triggers unless asked.
struct NearestHit : btCollisionWorld::RayResultCallback {
  NearestHit(LayerMask mask, TriggerHits triggers) : mask(mask), triggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    bool isTrigger = o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
    return triggers == TriggerHits::Include || !isTrigger;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    auto* proxy = static_cast<const Proxy*>(r.m_collisionObject->getUserPointer());
    // For a compound, Bullet puts the child index in m_triangleIndex. Without shape info -1 is
    // passed, which proxies that stand for a single shape ignore.
    Collider* c = proxy ? proxy->collider(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
    // The layer is tested per collider, since parts of one body can be on different layers.
    // Returning the old fraction leaves the ray at its present length, so a masked-out collider
    // does not hide what lies behind it.
    if (!c || !mask.contains(c->object().layer()) || r.m_hitFraction >= m_closestHitFraction)
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    // Bullet may report the normal in the object's space; the basis turns it to world axes.
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    collider = c;
    body = proxy->body;
    return r.m_hitFraction;
  }

  LayerMask mask;
  TriggerHits triggers;
  Collider* collider = nullptr;
  Component* body = nullptr;
  btVector3 normal;
};

}  // namespace

std::optional<RayHit> Physics::raycast(Vec3 origin, Vec3 dir, float maxDistance, LayerMask mask,
                                       TriggerHits triggers) {
  PhysicsModule* physics = PhysicsModule::current();
  Vec3 unit = dir.normalized();
  // Written as a negation so that a NaN distance is refused too.
  if (!physics || unit == Vec3::zero() || !(maxDistance > 0)) return std::nullopt;
  // An infinite reach would give an unusable end point and turn the distance below into NaN for a
  // hit at fraction 0.
  float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  physics->scene().prepareQueries();
  NearestHit hit(mask, triggers);
  physics->scene().world().rayTest(toBt(origin), toBt(origin + unit * reach), hit);
  if (!hit.collider) return std::nullopt;
  // The direction has unit length, so the fraction scales straight to world units: a reach of 20
  // hit at 0.25 gives 5.
  float distance = reach * float(hit.m_closestHitFraction);
  SceneObject* own = &hit.collider->object();
  return RayHit{hit.collider, own, hit.body ? &hit.body->object() : own, origin + unit * distance,
                fromBt(hit.normal).normalized(), distance};
}

std::optional<RayHit> Physics::raycastFromScreen(const Camera& camera, Vec2 screenPoint, float maxDistance,
                                                 LayerMask mask, TriggerHits triggers) {
  // Both maxDistance and the reported distance count from this ray's origin.
  Ray ray = camera.screenPointToRay(screenPoint);
  return raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
}

}  // namespace plat

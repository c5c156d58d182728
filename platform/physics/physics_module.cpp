/*
 * Runs the physics part of a fixed step and turns Bullet's contact manifolds into trigger and
 * contact notices. The scene is synced and stepped, the manifolds become ordered collider pairs,
 * and two trackers compare these with the previous step to find what began, lasted or ended.
 * Delivery comes last, when both trackers already hold the new state. Colliders and bodies are
 * registered through this module, which hands them to the scene.
 */
#include "platform/physics/physics_module.h"

#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/notices.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace plat {

// Adds the factory to the registry during static initialisation, before any engine asks for the
// module.
static const bool registered = ModuleRegistry::add(300, [] { return std::make_unique<PhysicsModule>(); });

PhysicsModule::PhysicsModule() : scene_(std::make_unique<BulletScene>()) {}
// Defined here because destroying the unique_ptr needs the complete BulletScene, which the header
// only declares.
PhysicsModule::~PhysicsModule() = default;

PhysicsModule* PhysicsModule::of(Engine& engine) { return engine.module<PhysicsModule>(); }

PhysicsModule* PhysicsModule::current() {
  Engine* e = Engine::currentOrNull();
  return e ? of(*e) : nullptr;
}

void PhysicsModule::addCollider(Collider& c) { scene_->addCollider(c); }

void PhysicsModule::colliderSwitchedOff(Collider& c) {
  triggers_.forget(c);
  contacts_.forget(c);
}

// The trackers keep raw pointers, so they must drop the collider before it goes away.
void PhysicsModule::removeCollider(Collider& c) {
  colliderSwitchedOff(c);
  scene_->removeCollider(c);
}

void PhysicsModule::addBody(Component& body) { scene_->addBody(body); }
void PhysicsModule::removeBody(Component& body) { scene_->removeBody(body); }

void PhysicsModule::physicsStep(Engine& engine, float step) {
  scene_->sync();
  scene_->step(step);
  Touches touches = gatherTouches();
  PairTracker::Changes triggers = triggers_.update(std::move(touches.triggers));
  PairTracker::Changes contacts = contacts_.update(std::move(touches.contacts));
  // Components still waiting to start cannot receive notices, so they are started before delivery.
  engine.runPendingStarts();
  deliver(triggers, contacts);
}

void PhysicsModule::deliver(const PairTracker::Changes& triggers, const PairTracker::Changes& contacts) {
  deliverTrigger(TriggerNotice::Leave, triggers.ended);
  deliverTrigger(TriggerNotice::Enter, triggers.begun);
  deliverTrigger(TriggerNotice::Stay, triggers.lasting);
  deliverContact(ContactNotice::End, contacts.ended);
  deliverContact(ContactNotice::Begin, contacts.begun);
}

namespace {

SceneObject* objectOf(Component* body) { return body ? &body->object() : nullptr; }

// The deepest point of a manifold that really overlaps, or null.
const btManifoldPoint* touchingPoint(const btPersistentManifold& m) {
  const btManifoldPoint* best = nullptr;
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& pt = m.getContactPoint(i);
    // Bullet also keeps points with a small gap, whose distance is positive. Of 0.01, -0.02 and
    // -0.05 the last is chosen; a manifold with only gaps gives null.
    if (pt.getDistance() <= 0 && (!best || pt.getDistance() < best->getDistance())) best = &pt;
  }
  return best;
}

}  // namespace

PhysicsModule::Touches PhysicsModule::gatherTouches() const {
  Touches out;
  btCollisionDispatcher& d = scene_->dispatcher();
  for (int i = 0, n = d.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold& m = *d.getManifoldByIndexInternal(i);
    const btManifoldPoint* pt = touchingPoint(m);
    if (!pt) continue;
    auto* pa = static_cast<Proxy*>(m.getBody0()->getUserPointer());
    auto* pb = static_cast<Proxy*>(m.getBody1()->getUserPointer());
    // The null check matters: two static objects both have a null body and must not be taken for
    // one body.
    if (!pa || !pb || (pa->body && pa->body == pb->body)) continue;
    // Each side's index picks the compound child that was touched, so the notice names that
    // collider and not just the body.
    Collider* ca = pa->collider(pt->m_index0);
    Collider* cb = pb->collider(pt->m_index1);
    if (!ca || !cb) continue;
    bool trigger = ca->isTrigger() || cb->isTrigger();
    if (trigger) {
      if (!pa->body && !pb->body) continue;  // static trigger and static geometry
      // Trigger pairs carry no point or velocity, as their notices pass on only the other
      // collider.
      out.triggers.push_back(orderedPair(*ca, *cb, objectOf(pa->body), objectOf(pb->body)));
    } else if (pa->dynamic || pb->dynamic) {
      TouchingPair p = orderedPair(*ca, *cb, objectOf(pa->body), objectOf(pb->body));
      // Bullet's side order need not match creation order. If ca has serial 9 and cb serial 4, p.a
      // is cb, and velocityA must come from pb.
      bool swapped = p.a != ca;
      p.point = fromBt(pt->getPositionWorldOnB());
      // Velocities from before the step, because the solver has already changed the current ones
      // by the time contacts are read.
      p.velocityA = (swapped ? pb : pa)->velocity();
      p.velocityB = (swapped ? pa : pb)->velocity();
      out.contacts.push_back(p);
    }
  }
  return out;
}

}  // namespace plat

/*
 * Mirrors the scene's colliders and bodies into a Bullet world and copies simulated motion back.
 * sync() assigns each enabled collider to the body that owns it or to a collision object of its
 * own, then rebuilds or moves only what differs from the state stored last time. step() sets
 * velocities, advances Bullet once and writes poses to the transforms; it does not sync, so scene
 * edits reach it only through an earlier sync(). Queries call prepareQueries() first, which also
 * refreshes bounds left stale by a step.
 */
#include "platform/physics/bullet_scene.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/character_body.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace plat {

namespace {

Vec3 absScale(const Transform& t) {
  Vec3 s = t.lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Expresses child in parent's frame: a parent at (1, 0, 0) with yaw 90 and a child at (1, 0, 2)
// give the local position (-2, 0, 0).
Pose relative(const Pose& parent, const Pose& child) {
  Quat inv = parent.rotation.inverse();
  return {inv * (child.position - parent.position), (inv * child.rotation).normalized()};
}

// The world pose of the collider's centre, from its object's world pose.
Pose centreIn(const Collider& c, const Pose& objectPose, Vec3 scale) {
  return {objectPose.position + objectPose.rotation * plat::scale(c.centre(), scale), objectPose.rotation};
}

// The tolerance is 1e-6 units, squared. The absolute value of w is used because q and -q are the
// same rotation.
bool atOrigin(const Pose& p) {
  return p.position.sqrLength() < 1e-12f && std::fabs(p.rotation.w) > 1 - 1e-6f;
}

}  // namespace

BulletScene::BulletScene() = default;

BulletScene::~BulletScene() {
  for (auto& [c, solo] : solos_)
    if (solo->object) world().removeCollisionObject(solo->object.get());
  for (auto& b : bodies_) removeFromWorld(*b);
}

Pose BulletScene::worldPose(const Transform& t) { return {t.position(), t.rotation()}; }

void BulletScene::addCollider(Collider& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

void BulletScene::removeCollider(Collider& c) {
  dropSolo(c);
  std::erase(colliders_, &c);
  // A body holding it rebuilds before anything reads its parts again.
  for (auto& b : bodies_)
    if (std::find(b->parts.begin(), b->parts.end(), &c) != b->parts.end()) removeFromWorld(*b);
}

void BulletScene::addBody(Component& body) {
  if (bodyProxy(body)) return;
  auto p = std::make_unique<BodyProxy>();
  p->body = &body;
  p->rigid = dynamic_cast<RigidBody*>(&body);
  p->character = dynamic_cast<CharacterBody*>(&body);
  // The index holds a raw pointer to the heap-allocated proxy, which stays valid when bodies_
  // grows; removeBody() must erase both entries.
  bodyIndex_[&body] = p.get();
  bodies_.push_back(std::move(p));
}

void BulletScene::removeBody(Component& body) {
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& b) { return b->body == &body; });
  if (it == bodies_.end()) return;
  removeFromWorld(**it);
  bodyIndex_.erase(&body);
  bodies_.erase(it);
}

BodyProxy* BulletScene::bodyProxy(const Component& body) {
  auto it = bodyIndex_.find(&body);
  return it == bodyIndex_.end() ? nullptr : it->second;
}

// The nearest enabled body wins, starting at the collider's own object and going up. A disabled
// body is passed over, so its colliders fall to an enabled ancestor body or become standalone.
Component* BulletScene::ownerOf(const Collider& c) const {
  // Body classes are final, so comparing types is exact (and far cheaper
  // than a dynamic_cast for every collider on every step).
  const TypeInfo* rigid = &RigidBody::staticType();
  const TypeInfo* character = &CharacterBody::staticType();
  for (SceneObject* o = &c.object(); o; o = o->parent())
    for (auto& comp : o->components())
      if (const TypeInfo* t = &comp->type(); (t == rigid || t == character) && comp->activeAndEnabled())
        return comp.get();
  return nullptr;
}

void BulletScene::sync() {
  for (auto& b : bodies_) b->wanted.clear();
  for (Collider* c : colliders_) {
    if (!c->activeAndEnabled()) {
      dropSolo(*c);
      continue;
    }
    Component* owner = ownerOf(*c);
    BodyProxy* body = owner ? bodyProxy(*owner) : nullptr;
    // Collision flags belong to a whole Bullet object, so a trigger cannot share its body's solid
    // shape and gets its own object even when a body owns it.
    if (body && !c->isTrigger()) {
      dropSolo(*c);
      body->wanted.push_back(c);
    } else {
      syncSolo(*c, body);
    }
  }
  for (auto& b : bodies_) syncBody(*b);
}

void BulletScene::syncSolo(Collider& c, BodyProxy* body) {
  auto& slot = solos_[&c];
  if (!slot) {
    slot = std::make_unique<SoloProxy>();
    slot->own = &c;
  }
  SoloProxy& p = *slot;
  Vec3 scale = absScale(c.transform());
  Pose pose = worldPose(c.transform());
  bool onBody = body != nullptr;
  // Flags and groups are set only in this branch, so gaining or losing a body forces a new object
  // just as a changed shape or scale does.
  if (!p.object || p.revision != c.revision() || p.scale != scale || (p.body != nullptr) != onBody) {
    if (p.object) world().removeCollisionObject(p.object.get());
    p.shape = makeShape(c.shape(), scale);
    p.object = std::make_unique<btCollisionObject>();
    p.object->setCollisionShape(p.shape.get());
    // The user pointer is a void*, so the base type is fixed here; reading it back as Proxy* then
    // gives the right address.
    p.object->setUserPointer(static_cast<Proxy*>(&p));
    int flags = c.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    flags |= onBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    p.object->setCollisionFlags(flags);
    if (onBody) p.object->setActivationState(DISABLE_DEACTIVATION);
    p.object->setWorldTransform(centreIn(c, pose, scale).toBt());
    int group = onBody ? kBodyTrigger : (c.isTrigger() ? kStaticTrigger : kStaticSolid);
    // Bullet pairs two objects only if each mask accepts the other's group. Static objects accept
    // body groups alone, so they never pair with each other.
    int mask = onBody ? kAllGroups : (kBodySolid | kBodyTrigger);
    world().addCollisionObject(p.object.get(), group, mask);
    p.revision = c.revision();
    p.scale = scale;
    p.pose = pose;
  } else if (pose != p.pose) {
    p.object->setWorldTransform(centreIn(c, pose, scale).toBt());
    world().updateSingleAabb(p.object.get());
    p.pose = pose;
  }
  p.body = body ? body->body : nullptr;
  p.dynamic = false;
}

void BulletScene::dropSolo(Collider& c) {
  auto it = solos_.find(&c);
  if (it == solos_.end()) return;
  if (it->second->object) world().removeCollisionObject(it->second->object.get());
  solos_.erase(it);
}

void BulletScene::syncBody(BodyProxy& b) {
  if (!b.body->activeAndEnabled()) {
    removeFromWorld(b);
    return;
  }
  Pose pose = worldPose(b.body->transform());
  uint32_t revision = b.rigid ? b.rigid->revision() : 0;
  // The vectors compare by order as well as content. Once they are equal, partRevisions and
  // partScales have matching lengths, so the loop below can index them.
  bool rebuild = !b.rb || b.revision != revision || b.wanted != b.parts;
  for (size_t i = 0; i < b.wanted.size() && !rebuild; ++i) {
    Collider& c = *b.wanted[i];
    Vec3 scale = absScale(c.transform());
    rebuild = c.revision() != b.partRevisions[i] || scale != b.partScales[i];
  }
  if (rebuild) {
    rebuildBody(b, pose);
    return;
  }
  // Children of the body moved by code.
  for (size_t i = 0; i < b.parts.size(); ++i) {
    Collider& c = *b.parts[i];
    // A part on the body's own object moves with it. This skip also covers the body that uses its
    // single shape directly and has no compound to update.
    if (&c.object() == &b.body->object()) continue;
    Pose local = relative(pose, centreIn(c, worldPose(c.transform()), b.partScales[i]));
    if (local != b.partPoses[i]) {
      b.compound->updateChildTransform(int(i), local.toBt(), false);
      b.partPoses[i] = local;
      b.compound->recalculateLocalAabb();
    }
  }
  // writeBack() stores the pose it wrote, so a difference here means the transform was moved
  // outside the simulation.
  if (pose != b.pose) {
    b.rb->setWorldTransform(pose.toBt());
    // A kinematic body keeps its old interpolation transform, since Bullet derives its velocity
    // from the gap between that and the new pose.
    if (b.dynamic) b.rb->setInterpolationWorldTransform(pose.toBt());
    b.rb->activate(true);
    world().updateSingleAabb(b.rb.get());
    b.pose = pose;
  }
}

void BulletScene::rebuildBody(BodyProxy& b, const Pose& pose) {
  removeFromWorld(b);
  // Must follow removeFromWorld(), which empties parts.
  b.parts = b.wanted;
  b.partRevisions.clear();
  b.partPoses.clear();
  b.partScales.clear();
  b.partShapes.clear();
  for (Collider* c : b.parts) {
    Vec3 scale = absScale(c->transform());
    b.partShapes.push_back(makeShape(c->shape(), scale));
    b.partRevisions.push_back(c->revision());
    b.partPoses.push_back(relative(pose, centreIn(*c, worldPose(c->transform()), scale)));
    b.partScales.push_back(scale);
  }
  static btEmptyShape noShape;  // a body without colliders still moves
  btCollisionShape* shape = &noShape;
  // A single centred part needs no compound. A collider centre of (0, 0.5, 0) has squared length
  // 0.25, fails atOrigin() and gets one to carry the offset.
  if (b.parts.size() == 1 && &b.parts[0]->object() == &b.body->object() && atOrigin(b.partPoses[0])) {
    shape = b.partShapes[0].get();
  } else if (!b.parts.empty()) {
    b.compound = std::make_unique<btCompoundShape>(false, int(b.parts.size()));
    for (size_t i = 0; i < b.parts.size(); ++i)
      b.compound->addChildShape(b.partPoses[i].toBt(), b.partShapes[i].get());
    shape = b.compound.get();
  }
  bool kinematic = b.character || b.rigid->isKinematic();
  b.dynamic = !kinematic;
  float mass = kinematic ? 0 : b.rigid->mass();
  btVector3 inertia(0, 0, 0);
  if (mass > 0 && !b.parts.empty()) shape->calculateLocalInertia(mass, inertia);
  // Bullet reads zero inertia as unable to rotate, so a body without a shape gets a nominal value:
  // mass 2 gives 0.2 per axis.
  if (mass > 0 && b.parts.empty()) inertia = btVector3(mass, mass, mass) * 0.1f;
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = pose.toBt();
  info.m_linearDamping = 0;  // drag is applied by step(), as a brake
  info.m_angularDamping = 0;
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setUserPointer(static_cast<Proxy*>(&b));
  // Has to be set before addRigidBody(), which otherwise gives the body the world's gravity.
  b.rb->setFlags(b.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.rb->setGravity(btVector3(0, 0, 0));  // folded into the velocity by integrate()
  if (kinematic) {
    b.rb->setCollisionFlags(b.rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.rb->setActivationState(DISABLE_DEACTIVATION);
  } else {
    BodyConstraints k = b.rigid->constraints();
    b.rb->setLinearFactor(btVector3(!k.freezePositionX, !k.freezePositionY, !k.freezePositionZ));
    b.rb->setAngularFactor(btVector3(!k.freezeRotationX, !k.freezeRotationY, !k.freezeRotationZ));
    // A new btRigidBody starts at rest; taking the component's stored velocities carries motion
    // across a rebuild.
    b.rb->setLinearVelocity(toBt(b.rigid->velocity()));
    b.rb->setAngularVelocity(toBt(b.rigid->angularVelocity()));
  }
  world().addRigidBody(b.rb.get(), kBodySolid, b.parts.empty() ? 0 : kAllGroups);
  b.revision = b.rigid ? b.rigid->revision() : 0;
  b.pose = pose;
}

// The body leaves the world first and is freed before the shapes it points to. The null rb then
// makes syncBody() rebuild once the body is enabled.
void BulletScene::removeFromWorld(BodyProxy& b) {
  if (b.rb) world().removeRigidBody(b.rb.get());
  b.rb.reset();
  b.compound.reset();
  b.partShapes.clear();
  b.parts.clear();
}

void BulletScene::integrate(BodyProxy& b, float dt) {
  RigidBody& r = *b.rigid;
  bool written = r.takeVelocityWritten();
  Vec3 force = r.takePendingForce();
  b.velocityBefore = {};
  if (written || force != Vec3::zero()) b.rb->activate(true);
  if (!b.rb->isActive()) return;  // asleep: Bullet holds it still
  Vec3 v = written ? r.velocity() : fromBt(b.rb->getLinearVelocity());
  Vec3 w = written ? r.angularVelocity() : fromBt(b.rb->getAngularVelocity());
  Vec3 accel = force / r.mass() + (r.useGravity() ? Physics::gravity() : Vec3::zero());
  // Velocity gains acceleration, loses its frozen axes, then is braked. From rest with gravity
  // -10, dt 0.02 and drag 0.5, y becomes -0.2 * 0.99 = -0.198. The clamp at 0 keeps a large drag
  // from reversing the motion.
  v = plat::scale(v + accel * dt, fromBt(b.rb->getLinearFactor())) * std::max(0.0f, 1 - r.drag() * dt);
  w = plat::scale(w, fromBt(b.rb->getAngularFactor())) * std::max(0.0f, 1 - r.angularDrag() * dt);
  b.rb->setLinearVelocity(toBt(v));
  b.rb->setAngularVelocity(toBt(w));
  // Holds the velocity going into the solver, before contacts change it; a sleeping body keeps the
  // zero set above.
  b.velocityBefore = v;
}

void BulletScene::step(float seconds) {
  for (auto& b : bodies_) {
    if (!b->rb) continue;
    if (b->dynamic)
      integrate(*b, seconds);
    else
      b->velocityBefore = {};
  }
  // Zero substeps selects Bullet's variable-step mode: one step of exactly this length, with no
  // remainder carried over.
  world().stepSimulation(seconds, 0, seconds);
  for (auto& b : bodies_)
    if (b->rb && b->dynamic) writeBack(*b);
  // Bullet computes bounds before it moves the bodies, so they lag behind the final poses.
  aabbsStale_ = true;
}

void BulletScene::writeBack(BodyProxy& b) {
  const btTransform& t = b.rb->getWorldTransform();
  Transform& tr = b.body->transform();
  tr.setPosition(fromBt(t.getOrigin()));
  tr.setRotation(fromBt(t.getRotation()));
  // Read back from the transform, not from Bullet: rounding on the way through the transform would
  // fail syncBody()'s exact comparison and wake the body as if it had been moved.
  b.pose = worldPose(tr);
  b.rigid->storeVelocities(fromBt(b.rb->getLinearVelocity()), fromBt(b.rb->getAngularVelocity()));
}

// sync() runs first so that objects it adds or moves are in place before the bounds are refreshed.
void BulletScene::prepareQueries() {
  sync();
  if (aabbsStale_) world().updateAabbs();
  aabbsStale_ = false;
}

}  // namespace plat

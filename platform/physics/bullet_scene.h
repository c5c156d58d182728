#pragma once
// The scene as Bullet sees it. A static or trigger collider gets a collision
// object of its own (a SoloProxy); a live rigid or character body gets one
// Bullet rigid body whose compound shape holds its solid colliders (a
// BodyProxy). sync() brings all of it up to date with the scene: new and
// removed colliders, switches, shape changes, and poses moved by code.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"

namespace plat {

class CharacterBody;
class Component;
class RigidBody;
class SceneObject;
class Transform;

// What a Bullet collision object stands for (its user pointer).
struct Proxy {
  virtual ~Proxy() = default;
  // The collider behind a contact or ray hit; `part` is the compound child index.
  virtual Collider* collider(int part) const = 0;
  // Linear velocity at the start of the last step (zero for static things).
  virtual Vec3 velocity() const { return {}; }
  Component* body = nullptr;  // the owning RigidBody or CharacterBody, null when static
  bool dynamic = false;       // a non-kinematic rigid body
};

struct SoloProxy : Proxy {
  Collider* own = nullptr;
  uint32_t revision = 0;
  Vec3 scale;
  Pose pose;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  Collider* collider(int) const override { return own; }
};

struct BodyProxy : Proxy {
  RigidBody* rigid = nullptr;
  CharacterBody* character = nullptr;
  std::vector<Collider*> parts, wanted;
  std::vector<uint32_t> partRevisions;
  std::vector<Pose> partPoses;  // relative to the body's object, centre included
  std::vector<Vec3> partScales;
  std::vector<std::unique_ptr<btCollisionShape>> partShapes;
  // Null when the body's one collider sits at its origin and is its shape.
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rb;
  uint32_t revision = 0;
  Pose pose;
  Vec3 velocityBefore;  // at the start of the step, for contact notices
  Vec3 velocity() const override { return velocityBefore; }
  Collider* collider(int part) const override {
    if (!compound) return parts.empty() ? nullptr : parts[0];
    return part >= 0 && part < int(parts.size()) ? parts[part] : nullptr;
  }
};

class BulletScene {
 public:
  BulletScene();
  ~BulletScene();

  void addCollider(Collider&);
  void removeCollider(Collider&);
  void addBody(Component&);  // a RigidBody or a CharacterBody
  void removeBody(Component&);

  void sync();
  // Drag, gravity and forces folded into velocities, then one Bullet step,
  // then dynamic bodies' poses and velocities written back.
  void step(float seconds);
  // AABBs are stale after a step until the next one; queries call this.
  void prepareQueries();

  btDiscreteDynamicsWorld& world() { return bullet_.world; }
  btCollisionDispatcher& dispatcher() { return bullet_.dispatcher; }
  BodyProxy* bodyProxy(const Component& body);

  static Pose worldPose(const Transform&);

 private:
  Component* ownerOf(const Collider&) const;
  void syncSolo(Collider&, BodyProxy* body);
  void dropSolo(Collider&);
  void syncBody(BodyProxy&);
  void rebuildBody(BodyProxy&, const Pose&);
  void removeFromWorld(BodyProxy&);
  void integrate(BodyProxy&, float seconds);
  void writeBack(BodyProxy&);

  BulletWorld bullet_;
  std::vector<Collider*> colliders_;
  std::unordered_map<const Collider*, std::unique_ptr<SoloProxy>> solos_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::unordered_map<const Component*, BodyProxy*> bodyIndex_;
  bool aabbsStale_ = false;
};

// Collision groups: static things never meet each other.
enum : int {
  kStaticSolid = 1 << 6,
  kStaticTrigger = 1 << 7,
  kBodySolid = 1 << 8,
  kBodyTrigger = 1 << 9,
  kAllGroups = kStaticSolid | kStaticTrigger | kBodySolid | kBodyTrigger,
};

std::unique_ptr<btCollisionShape> makeShape(const ShapeDesc&, Vec3 scale);

}  // namespace plat

/*
 * Walks a CharacterBody from player input, frame by frame. onFrame() turns the input into a
 * horizontal walk, adds the fall and moves the body; only then does it read the body's velocity
 * for the animator. The fall speed carries over between frames, and disabling the component clears
 * it.
 */
#include "platform/character/player_controller.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics/character_body.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"

namespace plat {

PLAT_REGISTER(PlayerController, r) {
  using P = PlayerController;
  r.field("walkSpeed", &P::walkSpeed);
  r.field("sprintMultiplier", &P::sprintMultiplier);
  r.field("turnSpeed", &P::turnSpeed);
  r.field("gravity", &P::gravity);
  r.field("speedParameter", &P::speedParameter);
  r.field("sprintButton", &P::sprintButton);
  r.field("view", &P::view);
  r.field("controls", &P::controls);
}

namespace {
// Keeps pressing a grounded body onto the ground, so that walking down a
// slope or over a step still counts as standing.
constexpr float kGroundPress = 1.0f;
}  // namespace

bool PlayerController::readingInput() const {
  if (!controls) return true;
  const Canvas* canvas = controls.get();
  return !canvas || canvas->activeAndEnabled();
}

Vec3 PlayerController::wantedDirection() const {
  if (!readingInput()) return {};
  Vec2 stick{Input::axis("Horizontal"), Input::axis("Vertical")};
  // Only shortened, never stretched: (1, 1) becomes about (0.71, 0.71), so diagonals are no
  // faster, while a half-pushed stick still walks slowly.
  if (stick.length() > 1) stick = stick / stick.length();

  const Transform* facing = nullptr;
  if (SceneObject* v = view.get()) facing = &v->transform();
  else if (Camera* cam = Camera::main()) facing = &cam->transform();

  Vec3 forward = Vec3::forward();
  if (facing) {
    Vec3 flat = m::projectOnPlane(facing->forward(), Vec3::up());
    // A view straight down has no usable heading, so the world's forward stays.
    if (flat.sqrLength() > 1e-8f) forward = flat.normalized();
  }
  // The operand order matters: swapped, left and right would trade places.
  Vec3 right = cross(Vec3::up(), forward);
  return right * stick.x + forward * stick.y;
}

void PlayerController::turnTowards(Vec3 direction, float dt) {
  // Without a direction the object keeps its facing; a zero vector cannot be normalized.
  if (direction.sqrLength() < 1e-8f) return;
  Quat wanted = Quat::lookRotation(direction.normalized());
  transform().setRotation(m::rotateTowards(transform().rotation(), wanted, turnSpeed * dt));
}

void PlayerController::feedAnimator(float speed) {
  if (speedParameter.empty()) return;
  if (Animator* anim = get<Animator>()) anim->setFloat(speedParameter, speed);
}

void PlayerController::onFrame() {
  CharacterBody* body = get<CharacterBody>();
  if (!body) return;
  const float dt = Time::delta();
  if (dt <= 0) return;

  const bool sprinting = readingInput() && (Input::buttonHeld(sprintButton) || Input::keyHeld(Key::LeftShift));
  const Vec3 walk = wantedDirection() * walkSpeed * (sprinting ? sprintMultiplier : 1.0f);

  // Positive means downwards. Resetting on the ground makes a step off a ledge start from the
  // small press, not from speed gathered while standing.
  fallSpeed_ = body->grounded() ? kGroundPress : fallSpeed_ + gravity * dt;
  body->move((walk + Vec3::up() * -fallSpeed_) * dt);

  // Uses the wanted walk, not the motion achieved, so a player pushing against a wall still turns
  // to it.
  turnTowards(walk, dt);
  Vec3 moved = body->velocity();
  // Falling is left out, so the animator sees ground speed only.
  moved.y = 0;
  speed_ = moved.length();
  feedAnimator(speed_);
}

void PlayerController::onDisable() {
  // Cleared so that enabling again in mid-air does not resume the old fall.
  fallSpeed_ = 0;
  speed_ = 0;
  feedAnimator(0);
}

}  // namespace plat

/*
 * Turns the drag of one pointer into two virtual axes. The pointer that comes down first is kept
 * in pointer_, and follow moves the handle and publishes for that one alone; letting go of an
 * unlocked stick, or disabling it, leads to recentre. Offsets are measured from rest_, which is
 * read at pointer down.
 */
#include "platform/input/virtual_joystick.h"

#include "platform/input/input.h"
#include "platform/scene/transform.h"

namespace plat {

PLAT_REGISTER(VirtualJoystick, r) {
  r.field("range", &VirtualJoystick::range);
  r.field("handle", &VirtualJoystick::handle);
  r.field("horizontalAxis", &VirtualJoystick::horizontalAxis);
  r.field("verticalAxis", &VirtualJoystick::verticalAxis);
  r.field("domove", &VirtualJoystick::domove);
  r.op("abc", &VirtualJoystick::abc);
}

Transform& VirtualJoystick::handleTransform() const {
  SceneObject* h = handle.get();
  return h ? h->transform() : transform();
}

void VirtualJoystick::abc() { recentre(); }

void VirtualJoystick::onPointerDown(const PointerInfo& p) {
  if (domove || pointer_) return;
  pointer_ = p.pointerId;
  // Read where the handle rests now: the layout may have moved it since.
  if (value_ == Vec2::zero()) rest_ = handleTransform().position();
  follow(p);
}

void VirtualJoystick::onDrag(const PointerInfo& p) {
  if (!domove && pointer_ == p.pointerId) follow(p);
}

void VirtualJoystick::onPointerUp(const PointerInfo& p) {
  if (pointer_ != p.pointerId) return;
  // Forgotten even while locked, so that a new pointer can take the stick once it is unlocked.
  pointer_.reset();
  if (!domove) recentre();
}

// If the pointer-up comes as well, the second call finds pointer_ empty and does nothing.
void VirtualJoystick::onEndDrag(const PointerInfo& p) { onPointerUp(p); }

void VirtualJoystick::onDisable() {
  pointer_.reset();
  // Applies to a locked stick too, so its axes do not stay off zero.
  if (value_ != Vec2::zero()) recentre();
}

void VirtualJoystick::follow(const PointerInfo& p) {
  if (!rest_ || range <= 0) return;
  Vec2 offset = p.position - Vec2{rest_->x, rest_->y};
  // Shortens the offset but keeps its direction: with a range of 100, (300, 400) has length 500
  // and becomes (60, 80), published as (0.6, 0.8).
  if (offset.length() > range) offset = offset * (range / offset.length());
  handleTransform().setPosition(*rest_ + Vec3{offset.x, offset.y, 0});
  publish(offset / range);
}

void VirtualJoystick::recentre() {
  if (rest_) handleTransform().setPosition(*rest_);
  publish(Vec2::zero());
}

void VirtualJoystick::publish(Vec2 value) {
  value_ = value;
  if (!horizontalAxis.empty()) Input::setVirtualAxis(horizontalAxis, value.x);
  if (!verticalAxis.empty()) Input::setVirtualAxis(verticalAxis, value.y);
}

}  // namespace plat

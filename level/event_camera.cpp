/*
 * Places the camera at `StartPoint` once, then turns it around `Target` plus `Offset` every frame.
 * Without a start point the orbit begins from the pose set in the scene.
 */
#include "level/event_camera.h"

#include "platform/log/log.h"
#include "platform/time/time.h"

PLAT_REGISTER(EventCamera, r) {
  r.field("StartPoint", &EventCamera::StartPoint);
  r.field("Target", &EventCamera::Target);
  r.field("Offset", &EventCamera::Offset);
  r.field("RotateSpeed", &EventCamera::RotateSpeed);
}

void EventCamera::onStart() {
  if (plat::Transform* start = StartPoint.get()) {
    transform().setPosition(start->position());
    transform().setRotation(start->rotation());
  }
}

void EventCamera::onFrame() {
  plat::Transform* target = Target.get();
  if (!target) {
    // Logged once per component; the orbit begins as soon as a target is set.
    if (!targetMissingLogged_) plat::Log::write("EventCamera on " + object().path() + ": no Target to orbit");
    targetMissingLogged_ = true;
    return;
  }
  // Degrees per frame, scaled by the time scale but not by the frame time.
  plat::Vec3 centre = target->position() + Offset;
  // With RotateSpeed 0.5 at time scale 1, 60 frames turn the camera 30 degrees; at scale 0 it
  // stands still.
  transform().rotateAround(centre, plat::Vec3::up(), RotateSpeed * plat::Time::scale());
  transform().lookAt(centre);
}

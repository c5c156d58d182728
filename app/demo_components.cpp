/*
 * Registers five small components with the engine and defines what they do. The names given to
 * r.field and r.op are strings, so they must be kept in step with whatever refers to them, as
 * Blinker does when it schedules its own operation. References to other objects are looked up with
 * get() at each use, and a null result skips the work that needs it.
 */
#include "app/demo_components.h"

#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace demo {

PLAT_REGISTER(Spinner, r) {
  r.field("degreesPerSecond", &Spinner::degreesPerSecond);
  r.field("axis", &Spinner::axis);
}

void Spinner::onFrame() { transform().rotate(axis, degreesPerSecond * plat::Time::delta()); }

PLAT_REGISTER(Blinker, r) {
  r.field("target", &Blinker::target);
  r.field("interval", &Blinker::interval);
  r.op("Toggle", &Blinker::Toggle);
}

// The name must match the one given to r.op above. Passing interval twice makes the first switch
// wait a full interval too.
void Blinker::onStart() { callRepeating("Toggle", interval, interval); }

void Blinker::Toggle() {
  if (plat::SceneObject* t = target.get()) {
    t->setActive(!t->activeSelf());
    plat::Log::write(t->name() + (t->activeSelf() ? " on" : " off"));
  }
}

PLAT_REGISTER(Counter, r) {
  r.field("count", &Counter::count);
  r.field("label", &Counter::label);
  r.op("Add", &Counter::Add);
}

void Counter::Add(int amount) {
  count += amount;
  plat::Log::write(label + ": " + std::to_string(count));
}

}  // namespace demo

namespace demo {

PLAT_REGISTER(GoalCounter, r) {
  r.field("tag", &GoalCounter::tag);
  r.field("goal", &GoalCounter::goal);
  r.field("scored", &GoalCounter::scored);
  r.field("label", &GoalCounter::label);
  r.field("bar", &GoalCounter::bar);
}

void GoalCounter::onStart() { show(); }

void GoalCounter::onTriggerEnter(plat::Collider& other) {
  // Counts entries, not distinct objects: a ball that leaves and comes back scores twice.
  if (!other.object().hasTag(tag)) return;
  ++scored;
  plat::Log::write("goal " + std::to_string(scored));
  show();
}

void GoalCounter::show() {
  if (plat::Text* t = label.get()) t->setText(std::to_string(scored) + " / " + std::to_string(goal));
  // The casts keep 1 of 3 at 0.33, where whole-number division would give 0. A goal of 0 or less
  // shows a full bar and avoids dividing by zero.
  if (plat::Image* b = bar.get()) b->setFillAmount(goal > 0 ? static_cast<float>(scored) / static_cast<float>(goal) : 1.0f);
}

PLAT_REGISTER(Launcher, r) {
  r.field("launchVelocity", &Launcher::launchVelocity);
  r.field("body", &Launcher::body);
  r.op("Launch", &Launcher::Launch);
}

void Launcher::Launch() {
  if (plat::RigidBody* b = body.get()) {
    b->setVelocity(launchVelocity);
    plat::Log::write("launched");
  }
}

}  // namespace demo

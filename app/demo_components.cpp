#include "app/demo_components.h"

#include "platform/log/log.h"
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

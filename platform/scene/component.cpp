/*
 * Switches a component on and off, and hands its sequences and its delayed or repeated calls to
 * the current engine's scheduler. Sequences and operations are looked up by name in type().
 * enabled_ holds what was asked for, while live_ tells whether it has taken effect, which here
 * also needs an active object and a component that is not destroyed.
 */
#include "platform/scene/component.h"

#include "platform/core/arg.h"
#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"

namespace plat {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive object only enabled_ changes; neither hook runs.
  if (!object_ || !object_->activeInScene() || destroyed_) return;
  if (on && !live_) {
    // Set before onEnable(), so that a setEnabled(false) made inside the hook finds the component
    // live and runs onDisable().
    live_ = true;
    Engine::current().componentWentLive(*this);
    onEnable();
  } else if (!on && live_) {
    live_ = false;
    onDisable();
  }
}

SequenceHandle Component::startSequence(Sequence seq) {
  // enabled_ plays no part here: a switched-off component on an active object can still start a
  // sequence.
  if (!object_ || !object_->activeInScene() || destroyed_) {
    Log::engine("a sequence of " + std::string(type().name()) + " on '" + (object_ ? object_->path() : "?") +
                "' was not started: the object is inactive");
    return {};
  }
  return Engine::current().scheduler().start(*this, std::move(seq));
}

SequenceHandle Component::startSequence(std::string_view name) {
  const SequenceInfo* info = type().sequence(name);
  if (!info) {
    Log::engine(std::string(type().name()) + " has no sequence '" + std::string(name) + "'");
    return {};
  }
  if (!object_ || !object_->activeInScene() || destroyed_) {
    Log::engine("sequence '" + std::string(name) + "' of " + std::string(type().name()) + " on '" +
                (object_ ? object_->path() : "?") + "' was not started: the object is inactive");
    return {};
  }
  // The sequence is made only after the checks have passed, and its name goes along with it, which
  // the overload above has none to give.
  return Engine::current().scheduler().start(*this, info->make(*this), info->name);
}

void Component::stopSequence(SequenceHandle& h) { h.stop(); }

void Component::stopSequence(std::string_view name) { Engine::current().scheduler().stopNamed(*this, name); }

void Component::stopAllSequences() { Engine::current().scheduler().stopAllOf(*this); }

void Component::callLater(std::string_view op, float seconds) {
  const OpInfo* info = type().op(op);
  if (!info) {
    Log::engine(std::string(type().name()) + " has no operation '" + std::string(op) + "' to call later");
    return;
  }
  // A period of 0 asks for a single call.
  Engine::current().scheduler().callLater(*this, *info, seconds, 0);
}

void Component::callRepeating(std::string_view op, float firstAfter, float period) {
  const OpInfo* info = type().op(op);
  if (!info) {
    Log::engine(std::string(type().name()) + " has no operation '" + std::string(op) + "' to repeat");
    return;
  }
  if (period <= 0) {
    Log::engine("repeating call '" + std::string(op) + "' needs a period above 0; called once");
    // Falls back to a single call: a period of -1 with firstAfter 2 calls the operation once,
    // after 2 seconds.
    period = 0;
  }
  Engine::current().scheduler().callLater(*this, *info, firstAfter, period);
}

void Component::cancelCalls(std::string_view op) { Engine::current().scheduler().cancelCalls(*this, op); }

bool Component::callPending(std::string_view op) const { return Engine::current().scheduler().callPending(*this, op); }

bool Component::invoke(std::string_view op, const Arg& arg) {
  const OpInfo* info = type().op(op);
  if (!info) return false;
  // An argument of the wrong kind is logged but still returns true; false means only that the type
  // has no such operation.
  if (!info->call(*this, arg))
    Log::engine(std::string(type().name()) + "." + std::string(op) + " takes " +
                (info->argKind.empty() ? std::string("no argument") : info->argKind) + ", not " + arg.describe());
  return true;
}

bool Component::invoke(std::string_view op) { return invoke(op, Arg{}); }

}  // namespace plat

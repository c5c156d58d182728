/*
 * Turns the public tween calls into calls on the current engine's TweenModule, which holds the
 * state of the tweens; a handle carries just an id. Each call looks the module up afresh and does
 * nothing, or returns false, 0 or an empty handle, when there is none. Making a tween passes a
 * target with one of the property descriptors below, and the handle's setters then adjust that job
 * by its id.
 */
#include "platform/tween/tween.h"

#include "platform/engine/engine.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_module.h"
#include "platform/ui/panel.h"

namespace plat {
namespace {

TweenModule* tweens() {
  Engine* e = Engine::currentOrNull();
  return e ? TweenModule::of(*e) : nullptr;
}

// The module compares properties by address, so every anchored-position tween must share this one
// object for a newer tween to cancel an older one. The cast holds because moveAnchored accepts
// only a Panel.
const TweenModule::Property kAnchoredPosition{
    [](Component& c) {
      Vec2 p = static_cast<Panel&>(c).anchoredPosition();
      return Vec3{p.x, p.y, 0};
    },
    [](Component& c, Vec3 v) { static_cast<Panel&>(c).setAnchoredPosition({v.x, v.y}); }};

const TweenModule::Property kLocalScale{
    [](Component& c) { return static_cast<Transform&>(c).localScale(); },
    [](Component& c, Vec3 v) { static_cast<Transform&>(c).setLocalScale(v); }};

}  // namespace

bool TweenHandle::running() const {
  TweenModule* t = tweens();
  return t && t->running(id_);
}

void TweenHandle::kill() {
  if (TweenModule* t = tweens()) t->kill(id_);
}

TweenHandle& TweenHandle::delay(float seconds) {
  if (TweenModule* t = tweens()) t->setDelay(id_, seconds);
  return *this;
}

TweenHandle& TweenHandle::ease(Ease e) {
  if (TweenModule* t = tweens()) t->setEase(id_, e);
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
  // A null owner means the completion does not depend on any owner still existing.
  if (TweenModule* t = tweens()) t->setCompletion(id_, nullptr, std::move(fn));
  return *this;
}

TweenHandle& TweenHandle::onComplete(const Component& owner, std::function<void()> fn) {
  if (TweenModule* t = tweens()) t->setCompletion(id_, &owner, std::move(fn));
  return *this;
}

TweenHandle Tween::moveAnchored(Panel& panel, Vec2 to, float seconds, bool snapToWhole) {
  TweenModule* t = tweens();
  // The default handle has id 0, which the module never gives out since its ids start at 1, so it
  // reads as stopped.
  return t ? TweenHandle(t->add(panel, kAnchoredPosition, {to.x, to.y, 0}, seconds, snapToWhole)) : TweenHandle();
}

TweenHandle Tween::scaleTo(Transform& target, Vec3 to, float seconds) {
  TweenModule* t = tweens();
  return t ? TweenHandle(t->add(target, kLocalScale, to, seconds, false)) : TweenHandle();
}

void Tween::killAll(const Component& target) {
  if (TweenModule* t = tweens()) t->killAll(target);
}

int Tween::runningOn(const Component& target) {
  TweenModule* t = tweens();
  return t ? t->runningOn(target) : 0;
}

}  // namespace plat

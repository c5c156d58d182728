#include "platform/physics/notices.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace plat {

namespace {

// Every component on `o` that can receive. Indexes, not iterators: a handler
// may add components (they have not started, so they get nothing now).
template <class Call>
void toObject(SceneObject& o, Call& call) {
  auto& components = o.components();
  for (size_t i = 0, n = components.size(); i < n; ++i)
    if (Component* c = components[i].get(); Engine::canReceive(*c)) call(*c);
}

// The collider's object, then its body's object when that is another one.
template <class Call>
void toSide(Collider& self, SceneObject* bodyObject, Call&& call) {
  toObject(self.object(), call);
  if (bodyObject && bodyObject != &self.object()) toObject(*bodyObject, call);
}

}  // namespace

void deliverTrigger(TriggerNotice kind, const std::vector<TouchingPair>& pairs) {
  auto call = [kind](Component& c, Collider& other) {
    switch (kind) {
      case TriggerNotice::Enter: c.onTriggerEnter(other); break;
      case TriggerNotice::Stay: c.onTriggerStay(other); break;
      case TriggerNotice::Leave: c.onTriggerLeave(other); break;
    }
  };
  for (const TouchingPair& p : pairs) {
    toSide(*p.a, p.bodyObjectA, [&](Component& c) { call(c, *p.b); });
    toSide(*p.b, p.bodyObjectB, [&](Component& c) { call(c, *p.a); });
  }
}

void deliverContact(ContactNotice kind, const std::vector<TouchingPair>& pairs) {
  for (const TouchingPair& p : pairs) {
    Contact forA{p.b, &p.b->object(), p.point, p.velocityB - p.velocityA};
    Contact forB{p.a, &p.a->object(), p.point, p.velocityA - p.velocityB};
    auto call = [kind](Component& c, const Contact& contact) {
      if (kind == ContactNotice::Begin)
        c.onContactBegin(contact);
      else
        c.onContactEnd(contact);
    };
    toSide(*p.a, p.bodyObjectA, [&](Component& c) { call(c, forA); });
    toSide(*p.b, p.bodyObjectB, [&](Component& c) { call(c, forB); });
  }
}

}  // namespace plat

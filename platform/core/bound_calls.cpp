/*
 * Runs calls that scene data names by text, and converts lists of them to and from data nodes.
 * Reading checks the component and operation names against TypeRegistry, so a misspelt name is
 * reported at its place in the data. Running looks the component up again on the target, because
 * the object may have changed since. Target references go through the Ref codec, which fills them
 * in later, so a list that has been read must not be resized or moved until its references are
 * resolved.
 */
#include "platform/core/bound_calls.h"

#include <cmath>

#include "platform/core/type_info.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"

namespace plat {

void BoundCalls::invoke(const Arg& dynamic) const {
  // Copied: a call may change the list (a removed owner, a reloaded scene).
  std::vector<BoundCall> snapshot = calls;
  // Each target and component is looked up just before its own call, so the effects of earlier
  // calls in the list are seen here.
  for (const BoundCall& c : snapshot) {
    SceneObject* target = c.target.get();
    // A gone target is passed over silently, while a live target without the component is logged
    // below.
    if (!target) continue;
    const TypeInfo* type = TypeRegistry::find(c.component);
    Component* comp = type ? target->getByType(*type) : nullptr;
    // A component waiting for removal can still be found on its object, but it counts as absent.
    if (!comp || comp->removalPending()) {
      Log::engine("bound call " + c.component + "." + c.op + ": '" + target->path() + "' has no " + c.component);
      continue;
    }
    comp->invoke(c.op, c.hasArg ? c.arg : dynamic);
  }
}

// Picks the argument type from the node kind. A number node holds only a double, so 3 and 3.0 both
// become int 3, while 3.5 and 3000000000 become floats. On any other kind, null included, it
// reports an error and leaves `out` alone.
static bool readArg(const Node& n, Arg& out, ReadContext& ctx) {
  switch (n.kind()) {
    case Node::Kind::Bool: out = Arg(n.asBool()); return true;
    case Node::Kind::String: out = Arg(n.asString()); return true;
    case Node::Kind::Number: {
      double d = n.asNumber();
      // The range is tested before the cast because converting an out-of-range double to int is
      // undefined.
      bool whole = d >= -2147483648.0 && d <= 2147483647.0 && d == std::floor(d);
      if (whole) out = Arg(static_cast<int>(d));
      else out = Arg(static_cast<float>(d));
      return true;
    }
    default: ctx.error(n, "a bound call's \"arg\" is a number, a text or true/false"); return false;
  }
}

void Codec<BoundCalls>::read(const Node& n, BoundCalls& v, ReadContext& ctx) {
  if (!n.isArray()) {
    ctx.error(n, "expected a list of bound calls [{\"target\", \"component\", \"op\", \"arg\"}]");
    return;
  }
  v.calls.clear();
  // Sized once, before any target is read, because each deferred reference keeps the address of
  // its entry's `target`. A rejected item still keeps its slot, so indices match the data.
  v.calls.resize(n.items().size());
  for (size_t i = 0; i < n.items().size(); ++i) {
    const Node& item = n.items()[i];
    BoundCall& call = v.calls[i];
    if (!item.isObject()) {
      ctx.error(item, "expected a bound call {\"target\", \"component\", \"op\"}");
      continue;
    }
    const Node* comp = item.find("component");
    const Node* op = item.find("op");
    if (!comp || !comp->isString() || !op || !op->isString()) {
      ctx.error(item, "a bound call needs \"component\" and \"op\" texts");
      continue;
    }
    call.component = comp->asString();
    call.op = op->asString();
    const TypeInfo* type = TypeRegistry::find(call.component);
    if (!type) {
      ctx.error(*comp, "unknown component '" + call.component + "'" + suggestionText(call.component, TypeRegistry::names()));
      continue;
    }
    if (!type->op(call.op)) {
      ctx.error(*op, call.component + " has no operation '" + call.op + "'" + suggestionText(call.op, type->opNames()));
      continue;
    }
    // If the argument can't be read, hasArg stays false and invoke passes the dynamic argument
    // instead.
    if (const Node* arg = item.find("arg")) call.hasArg = readArg(*arg, call.arg, ctx);
    if (const Node* target = item.find("target")) {
      Codec<Ref<SceneObject>>::read(*target, call.target, ctx);
    } else {
      ctx.error(item, "a bound call needs a \"target\"");
    }
  }
}

Node Codec<BoundCalls>::write(const BoundCalls& v, WriteContext& ctx) {
  Node out = Node::array();
  for (const BoundCall& c : v.calls) {
    Node item = Node::object();
    item.set("target", Codec<Ref<SceneObject>>::write(c.target, ctx));
    item.set("component", Node::string(c.component));
    item.set("op", Node::string(c.op));
    if (c.hasArg) {
      if (auto* b = std::get_if<bool>(&c.arg.value)) item.set("arg", Node::boolean(*b));
      else if (auto* i = std::get_if<int>(&c.arg.value)) item.set("arg", Node::number(*i));
      else if (auto* f = std::get_if<float>(&c.arg.value)) item.set("arg", Node::number(*f));
      else if (auto* s = std::get_if<std::string>(&c.arg.value)) item.set("arg", Node::string(*s));
    }
    out.push(std::move(item));
  }
  return out;
}

void Codec<BoundCalls>::copy(BoundCalls& d, const BoundCalls& s, CopyContext& ctx) {
  // The whole list is copied first to get the plain fields and the same size; then each target is
  // re-pointed, so a call aimed inside the copied subtree reaches the copy's object.
  d.calls = s.calls;
  for (size_t i = 0; i < s.calls.size(); ++i) Codec<Ref<SceneObject>>::copy(d.calls[i].target, s.calls[i].target, ctx);
}

}  // namespace plat

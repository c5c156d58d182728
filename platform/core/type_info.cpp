/*
 * Looks up component classes by name and, inside a class, its fields, operations and sequences,
 * and fits loosely typed arguments to parameter types. Registration fills the lists that the
 * lookups here search; a failed lookup gives null. The wrapper around an operation calls argTo
 * first, so a false result means the operation is not run.
 */
#include "platform/core/type_info.h"

#include <map>

#include "platform/scene/component.h"

namespace plat {

// Null for a class registered without a factory, that is, an abstract one or one without a default
// constructor.
std::unique_ptr<Component> TypeInfo::create() const {
  return std::unique_ptr<Component>(factory_ ? factory_() : nullptr);
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
  // Later entries win, so a class may redefine a field of its base.
  for (auto it = fields_.rbegin(); it != fields_.rend(); ++it)
    if (it->name == n) return &*it;
  return nullptr;
}

std::vector<std::string> TypeInfo::fieldNames() const {
  std::vector<std::string> out;
  for (auto& f : fields_) out.push_back(f.name);
  return out;
}

// Searched from the back because base() puts inherited entries in first, so an operation
// registered again after it hides the inherited one.
const OpInfo* TypeInfo::op(std::string_view n) const {
  for (auto it = ops_.rbegin(); it != ops_.rend(); ++it)
    if (it->name == n) return &*it;
  return nullptr;
}

std::vector<std::string> TypeInfo::opNames() const {
  std::vector<std::string> out;
  for (auto& o : ops_) out.push_back(o.name);
  return out;
}

const SequenceInfo* TypeInfo::sequence(std::string_view n) const {
  for (auto it = sequences_.rbegin(); it != sequences_.rend(); ++it)
    if (it->name == n) return &*it;
  return nullptr;
}

// A local static is built on first use, so classes can register from static initialisers in any
// file order.
static std::map<std::string, TypeInfo*, std::less<>>& registry() {
  static std::map<std::string, TypeInfo*, std::less<>> r;
  return r;
}

// Stores the pointer without owning it, so the TypeInfo must outlive the registry's use. A second
// type of the same name replaces the first.
void TypeRegistry::add(TypeInfo* t) { registry()[std::string(t->name())] = t; }

const TypeInfo* TypeRegistry::find(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::names() {
  std::vector<std::string> out;
  for (auto& [n, t] : registry()) out.push_back(n);
  return out;
}

namespace detail {

bool argTo(const Arg& a, bool& out) {
  if (auto* b = std::get_if<bool>(&a.value)) return out = *b, true;
  return false;
}
bool argTo(const Arg& a, int& out) {
  if (auto* i = std::get_if<int>(&a.value)) return out = *i, true;
  // Only whole floats fit an int: 3.0 becomes 3, while 3.5 is refused rather than rounded.
  if (auto* f = std::get_if<float>(&a.value); f && *f == static_cast<float>(static_cast<int>(*f)))
    return out = static_cast<int>(*f), true;
  return false;
}
bool argTo(const Arg& a, float& out) {
  if (auto* f = std::get_if<float>(&a.value)) return out = *f, true;
  if (auto* i = std::get_if<int>(&a.value)) return out = static_cast<float>(*i), true;
  return false;
}
bool argTo(const Arg& a, std::string& out) {
  if (auto* s = std::get_if<std::string>(&a.value)) return out = *s, true;
  return false;
}
bool argTo(const Arg& a, Ref<SceneObject>& out) {
  if (auto* o = std::get_if<Ref<SceneObject>>(&a.value)) return out = *o, true;
  // No argument at all counts as a null object, so the call still goes ahead.
  if (a.none()) return out = nullptr, true;
  return false;
}
bool argTo(const Arg& a, SceneObject*& out) {
  Ref<SceneObject> r;
  if (!argTo(a, r)) return false;
  // Null if the object has been removed; the argument still fits.
  out = r.get();
  return true;
}

}  // namespace detail

std::string Arg::describe() const {
  struct V {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return formatFloat(f); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const Ref<SceneObject>& o) const { return o ? o.get()->path() : "null"; }
  };
  return std::visit(V{}, value);
}

}  // namespace plat

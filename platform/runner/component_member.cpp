/*
 * Splits "Class.member" words while a script loads and finds the component they refer to while it
 * runs. The load half resolves the class once to a TypeInfo; the run half takes that type and a
 * path and looks the object up afresh on each call.
 */
#include "platform/runner/component_member.h"

#include "platform/core/suggest.h"
#include "platform/scene/component.h"

namespace plat {

bool readComponentMember(ScriptArgs& args, size_t i, ComponentMember& out) {
  const std::string& word = args.word(i);
  size_t dot = word.find('.');
  // Refuses "Counter", ".count" and "Counter.", so both halves are non-empty. The split is at the
  // first dot: "A.b.c" gives the member "b.c".
  if (dot == std::string::npos || dot == 0 || dot + 1 == word.size())
    return args.fail("expected Component.member, not '" + word + "'");
  std::string typeName = word.substr(0, dot);
  out.type = TypeRegistry::find(typeName);
  if (!out.type)
    return args.fail("unknown component '" + typeName + "'" + suggestionText(typeName, TypeRegistry::names()));
  out.member = word.substr(dot + 1);
  out.text = word;
  return true;
}

bool readComponentField(ScriptArgs& args, size_t i, ComponentMember& out, const FieldInfo*& field) {
  if (!readComponentMember(args, i, out)) return false;
  field = out.type->field(out.member);
  if (!field)
    return args.fail(std::string(out.type->name()) + " has no field '" + out.member + "'" +
                     suggestionText(out.member, out.type->fieldNames()));
  return true;
}

Component* componentAt(ScriptContext& ctx, const std::string& path, const TypeInfo& type, Outcome& problem) {
  SceneObject* object = ctx.find(path);
  if (!object) {
    // Kept apart from the Error below because `wait until` retries on a missing object but gives
    // up on an error.
    problem = Outcome::noObject(ctx.missing(path));
    return nullptr;
  }
  if (Component* c = object->getByType(type)) return c;
  std::string has;
  // Lists what the object does have, to help whoever wrote the script.
  for (auto& c : object->components()) has += (has.empty() ? "" : ", ") + std::string(c->type().name());
  problem = Outcome::error("'" + path + "' has no " + std::string(type.name()) + " (it has " + has + ")");
  return nullptr;
}

}  // namespace plat

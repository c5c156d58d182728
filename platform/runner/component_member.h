#pragma once
// "Counter.count" in a script: a registered component class and one of its
// fields or operations, checked when the script is loaded; and, when it
// runs, that component on the object at a path.
#include <string>

#include "platform/core/type_info.h"
#include "platform/runner/script_args.h"
#include "platform/runner/script_context.h"

namespace plat {

struct ComponentMember {
  const TypeInfo* type = nullptr;
  std::string member;
  std::string text;  // as written
};

// Reads "Class.member" at word i; the class must be registered.
bool readComponentMember(ScriptArgs&, size_t i, ComponentMember& out);
// The same, and the member must be a field of that class.
bool readComponentField(ScriptArgs&, size_t i, ComponentMember& out, const FieldInfo*& field);

// The first component of `type` on the object at `path`; null with `problem`
// (NoObject or Error) set when there is none.
Component* componentAt(ScriptContext&, const std::string& path, const TypeInfo& type, Outcome& problem);

}  // namespace plat

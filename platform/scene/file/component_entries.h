#pragma once
// Component entries of an object: {"type": "Door", "enabled": true, "speed": 2}
// where every other key is a field registered for that type.
#include "platform/core/node.h"

namespace plat {

class Build;
class Component;
class SceneObject;
class TypeInfo;
struct FieldInfo;

// Adds the components an object's "components" list names and reads their fields.
void readComponents(Build&, SceneObject&, const Node& list);
// The creatable component type a text names; null (with an issue) when none.
const TypeInfo* findComponentType(Build&, const Node& name);
// Reads one field of a component through its registration.
void readField(Build&, Component&, const FieldInfo&, const Node& value);
// Reads "enabled": true/false.
void readEnabled(Build&, Component&, const Node& value);

}  // namespace plat

/*
 * Turns the entries of a "components" list into components on an object. Each entry's type is
 * checked before anything is added, then its keys are read in file order into the new component. A
 * bad entry or key leaves an issue and reading goes on, so one load can report many problems. The
 * functions set `b.here` around each read, which is how issues and deferred references learn their
 * field.
 */
#include "platform/scene/file/component_entries.h"

#include "platform/core/type_info.h"
#include "platform/scene/file/build.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace plat {
namespace {

// The types content may add (every object has its Transform already).
std::vector<std::string> addableTypes() {
  std::vector<std::string> names = TypeRegistry::names();
  // Transform is left out because findComponentType refuses it, so suggesting it would mislead.
  std::erase(names, std::string(Transform::staticType().name()));
  return names;
}

std::string fieldLabel(const Component& c, std::string_view field) {
  return std::string(c.type().name()) + "." + std::string(field);
}

void readEntry(Build& b, SceneObject& o, const Node& entry) {
  b.here.field.clear();
  if (!entry.isObject()) {
    b.issue(&entry, "a component entry is an object {\"type\": NAME, ...}");
    return;
  }
  const Node* typeName = entry.find("type");
  if (!typeName) {
    b.issue(&entry, "a component entry needs a \"type\"");
    return;
  }
  const TypeInfo* type = findComponentType(b, *typeName);
  if (!type) return;
  // Added only after the type has passed its checks, so a refused entry leaves no component
  // behind.
  Component& c = o.add(*type);
  for (const auto& [key, value] : entry.members()) {
    if (key == "type") continue;
    // Tested before the registered fields, so "enabled" means the component's own switch whatever
    // the type registers.
    if (key == "enabled") {
      readEnabled(b, c, value);
    } else if (const FieldInfo* field = type->field(key)) {
      readField(b, c, *field, value);
    } else {
      b.here.field = fieldLabel(c, key);
      std::vector<std::string> valid = type->fieldNames();
      valid.push_back("enabled");
      b.issue(&value, std::string(type->name()) + " has no field '" + key + "'" + suggestionText(key, valid));
    }
  }
  b.here.field.clear();
}

}  // namespace

// Reports one issue for the first check that fails. Readers can therefore just skip the entry on
// null without adding a message.
const TypeInfo* findComponentType(Build& b, const Node& name) {
  if (!name.isString()) {
    b.issue(&name, "a component type is a text" + suggestionText("", addableTypes()));
    return nullptr;
  }
  const std::string& text = name.asString();
  const TypeInfo* type = TypeRegistry::find(text);
  if (!type) {
    b.issue(&name, "unknown component '" + text + "'" + suggestionText(text, addableTypes()));
    return nullptr;
  }
  if (type == &Transform::staticType()) {
    b.issue(&name, "every object has its Transform: set it with \"position\", \"rotation\" and \"scale\"");
    return nullptr;
  }
  if (!type->creatable()) {
    b.issue(&name, "'" + text + "' cannot be made from content (it is abstract or has no default constructor)");
    return nullptr;
  }
  return type;
}

void readComponents(Build& b, SceneObject& o, const Node& list) {
  if (!list.isArray()) {
    b.here.field = "components";
    b.issue(&list, "\"components\" is a list [{\"type\": NAME, ...}]");
    b.here.field.clear();
    return;
  }
  for (const Node& entry : list.items()) {
    // Asked before each entry, so a load that reached its limits adds no further components; those
    // already added stay until the build is discarded.
    if (b.halted()) return;
    readEntry(b, o, entry);
  }
}

void readField(Build& b, Component& c, const FieldInfo& field, const Node& value) {
  b.here.field = fieldLabel(c, field.name);
  // A reference deferred during the read records this component and field, which dropDeferred
  // later matches on. Both are cleared afterwards so that later messages and references are not
  // tied to this field.
  b.here.component = &c;
  b.here.fieldInfo = &field;
  // The registration's accessors take the component's address.
  field.read(&c, value, b);
  b.here.component = nullptr;
  b.here.fieldInfo = nullptr;
  b.here.field.clear();
}

void readEnabled(Build& b, Component& c, const Node& value) {
  b.here.field = fieldLabel(c, "enabled");
  // Starts from the current state, so a read that writes nothing hands the same value back to
  // setEnabled.
  bool enabled = c.enabled();
  Codec<bool>::read(value, enabled, b);
  c.setEnabled(enabled);
  b.here.field.clear();
}

}  // namespace plat

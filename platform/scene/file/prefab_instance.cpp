/*
 * Builds an entry that places a prefab: loads the prefab's tree, builds its root and what lies
 * below it through the shared task stack, then lays the entry's own keys and its overrides on top.
 * The prefab gets a file scope of its own, so its ids stay apart from those of the placing file,
 * while the instance also takes the entry's id in the outer scope. b.prefabChain lists the prefabs
 * now being built and stops a prefab from containing itself. The order matters, since later steps
 * overwrite what earlier ones set.
 */
#include "platform/scene/file/prefab_instance.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/content.h"
#include "platform/core/suggest.h"
#include "platform/core/type_info.h"
#include "platform/scene/file/build.h"
#include "platform/scene/file/component_entries.h"
#include "platform/scene/file/object_build.h"
#include "platform/scene/file/object_keys.h"
#include "platform/scene/file/object_path.h"
#include "platform/scene/file/prefab_cache.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace plat {
namespace {

// The same file however its path is spelled.
std::string fileIdentity(const std::string& file) {
  // The normal form drops "." and resolves ".." by text alone, so "a/../b.json" and "b.json"
  // compare equal.
  return std::filesystem::path(Content::resolve(file)).lexically_normal().string();
}

std::string chainText(const std::vector<PrefabLink>& chain, const std::string& last) {
  std::string out;
  for (const PrefabLink& link : chain) out += link.file + " > ";
  return out + last;
}

struct PrefabRoot {
  const Node* node = nullptr;
  FileScope* scope = nullptr;
};

// Loads the prefab an entry names and finds its root object entry.
PrefabRoot findPrefabRoot(Build& b, const BuildTask& task, const Node& prefab) {
  b.here.field = "prefab";
  if (!prefab.isString() || prefab.asString().empty()) {
    b.issue(&prefab, "\"prefab\" is the content path of a prefab file, such as \"prefabs/door.json\"");
    return {};
  }
  const std::string& file = prefab.asString();
  const std::string identity = fileIdentity(file);
  auto sameFile = [&](const PrefabLink& link) { return link.identity == identity; };
  if (std::any_of(b.prefabChain.begin(), b.prefabChain.end(), sameFile)) {
    b.issue(&prefab, "'" + file + "' contains an instance of itself (" + chainText(b.prefabChain, file) + ")");
    return {};
  }
  if (b.prefabChain.size() >= Build::kMaxPrefabNesting) {
    b.issue(&prefab, "prefabs are nested more than " + std::to_string(Build::kMaxPrefabNesting) + " deep");
    return {};
  }
  std::shared_ptr<const Node> tree = loadPrefabTree(file, b.issues);
  if (!tree) {
    b.issue(&prefab, "'" + file + "' could not be loaded");
    return {};
  }
  // Queued tasks hold bare pointers into the tree, so Build keeps it alive even if the cache drops
  // it.
  b.prefabTrees.push_back(tree);
  FileScope& scope = b.newScope(file);
  const Node* objects = fileObjects(b, scope, *tree, true);
  // fileObjects left b.here in the prefab's scope; it goes back to the entry's before more issues
  // are raised.
  b.here = ReadPlace{};
  b.here.scope = task.scope;
  if (!objects) {
    b.issue(&prefab, "'" + file + "' could not be used");
    return {};
  }
  return {&objects->items().front(), &scope};
}

// The prefab's root built with its own ids; null when it could not be.
SceneObject* buildPrefabContent(Build& b, const BuildTask& task, const PrefabRoot& root) {
  b.prefabChain.push_back(PrefabLink{fileIdentity(root.scope->file), root.scope->file});
  // Entries of the placing file may still be waiting below this mark and must not be built while
  // the chain holds this prefab.
  const size_t mark = b.tasks.size();
  // The last value marks a file root, so that registerObject puts the built object in the scope's
  // roots, where the return below looks for it.
  b.tasks.push_back(BuildTask{root.node, task.parent, task.top, root.scope, true});
  buildQueuedDownTo(b, mark);
  b.prefabChain.pop_back();
  return root.scope->roots.empty() ? nullptr : root.scope->roots.front().second.get();
}

// The limit keeps the later cast to int in range; 1.5 and -1 are refused.
bool isIndex(const Node& n) {
  return n.isNumber() && n.asNumber() >= 0 && n.asNumber() < 1e6 && n.asNumber() == std::floor(n.asNumber());
}

// The component an override names on its target; null when none is named or
// it is missing (with an issue).
Component* overriddenComponent(Build& b, SceneObject& target, const Node& entry) {
  const Node* name = entry.find("component");
  const Node* index = entry.find("index");
  if (!name) {
    if (index) b.issue(index, "\"index\" needs a \"component\" to count");
    return nullptr;
  }
  const TypeInfo* type = findComponentType(b, *name);
  if (!type) return nullptr;
  if (index && !isIndex(*index)) {
    b.issue(index, "an index is a whole number from 0");
    return nullptr;
  }
  const int k = index ? static_cast<int>(index->asNumber()) : 0;
  Component* c = target.getByType(*type, k);
  if (!c)
    b.issue(name, "'" + b.pathOf(target) + "' has no " + std::string(type->name()) +
                      (k > 0 ? " at index " + std::to_string(k) : ""));
  return c;
}

void overrideFields(Build& b, Component& c, const Node& fields, size_t firstReference) {
  if (!fields.isObject()) {
    b.here.field = "fields";
    b.issue(&fields, "\"fields\" is an object {FIELD: VALUE, ...}");
    b.here.field.clear();
    return;
  }
  const TypeInfo& type = c.type();
  for (const auto& [key, value] : fields.members()) {
    if (const FieldInfo* f = type.field(key)) {
      // firstReference is the length b.references had before this instance was built, which marks
      // where its entries begin. The drop comes before readField so that it cannot touch anything
      // the new value adds.
      b.dropDeferred(&c, f, firstReference);
      readField(b, c, *f, value);
    } else {
      b.here.field = std::string(type.name()) + "." + key;
      b.issue(&value, std::string(type.name()) + " has no field '" + key + "'" + suggestionText(key, type.fieldNames()));
      b.here.field.clear();
    }
  }
}

const std::vector<std::string>& overrideKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"path", "component", "index", "fields", "enabled"};
    k.insert(k.end(), objectStateKeys().begin(), objectStateKeys().end());
    return k;
  }();
  return keys;
}

void applyOverride(Build& b, SceneObject& instance, int instanceId, const Node& entry, size_t firstReference) {
  b.here.object = &instance;
  b.here.id = instanceId;
  b.here.field = "overrides";
  if (!entry.isObject()) {
    b.issue(&entry, "an override is an object {\"path\": ..., ...}");
    return;
  }
  const Node* path = entry.find("path");
  if (!path || !path->isString()) {
    b.issue(&entry, "an override needs a \"path\" below the instance (\"\" for the instance itself)");
    return;
  }
  b.here.field.clear();
  SceneObject* target = walkPath(b, instance, path->asString(), *path);
  if (!target) return;
  b.here.object = target;
  // Only the instance's own id is at hand here; for a target further down, 0 stands for none.
  b.here.id = target == &instance ? instanceId : 0;
  // Looked up before the loop, so "component" may come after "fields" in the entry.
  Component* component = overriddenComponent(b, *target, entry);
  // Tells a component that was never named from one that was named but not found. The second
  // already has its issue, so its "fields" and "enabled" are skipped without another.
  const bool componentNamed = entry.find("component") != nullptr;
  for (const auto& [key, value] : entry.members()) {
    if (b.halted()) return;
    if (key == "path" || key == "component" || key == "index") continue;
    if (key == "fields" || key == "enabled") {
      if (!componentNamed) b.issue(&value, "\"" + key + "\" needs a \"component\" to apply to");
      else if (component && key == "enabled") readEnabled(b, *component, value);
      else if (component) overrideFields(b, *component, value, firstReference);
    } else if (!applyObjectKey(b, *target, key, value)) {
      b.issue(&value, "unknown key '" + key + "' in an override" + suggestionText(key, overrideKeys()));
    }
  }
}

}  // namespace

void buildPrefabInstance(Build& b, const BuildTask& task) {
  const Node& entry = *task.node;
  // Must be read before the prefab is built, or references from its content would fall before the
  // mark.
  const size_t firstReference = b.references.size();
  SceneObject* instance = nullptr;
  // buildNextObject comes here only when "prefab" is present, so find does not give null.
  if (PrefabRoot root = findPrefabRoot(b, task, *entry.find("prefab")); root.node)
    instance = buildPrefabContent(b, task, root);
  if (b.halted()) return;
  const Node* name = entry.find("name");
  if (!instance) {
    // Stands in for the prefab so that ids, paths and children still work
    // and the rest of the file is checked too.
    instance = &b.makeObject(name && name->isString() && !name->asString().empty() ? name->asString() : "Prefab",
                             task.parent.get(), task.top);
  }
  registerObject(b, task, *instance, name && name->isString() ? name->asString() : instance->name());
  const int instanceId = b.here.id;
  // Comes after the prefab's content, so the entry's name or position replaces the prefab's.
  // Components from the entry are in place before the overrides run, but its children are only
  // queued, so override paths cannot reach them.
  applyEntryKeys(b, task, *instance, true);
  const Node* overrides = entry.find("overrides");
  if (!overrides) return;
  if (!overrides->isArray()) {
    b.here.field = "overrides";
    b.issue(overrides, "\"overrides\" is a list [{\"path\": ..., ...}]");
    return;
  }
  for (const Node& o : overrides->items()) {
    if (b.halted()) return;
    applyOverride(b, *instance, instanceId, o, firstReference);
  }
}

}  // namespace plat

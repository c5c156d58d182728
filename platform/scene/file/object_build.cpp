/*
 * Turns object entries into scene objects through a stack of tasks kept in Build. fileObjects
 * checks a file's outer shape, queueObjects pushes a list onto the stack, and buildNextObject pops
 * one entry and builds it as a plain object or a prefab instance. Building an entry pushes its
 * children on top, so a whole subtree is finished before the next sibling starts. Along the way
 * b.here is kept at the scope, object and field being read, which is the context issues are raised
 * in.
 */
#include "platform/scene/file/object_build.h"

#include <climits>
#include <cmath>

#include "platform/core/suggest.h"
#include "platform/scene/file/build.h"
#include "platform/scene/file/component_entries.h"
#include "platform/scene/file/object_keys.h"
#include "platform/scene/file/prefab_instance.h"
#include "platform/scene/scene_object.h"

namespace plat {
namespace {

const std::vector<std::string>& entryKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"id", "prefab", "overrides", "components", "children"};
    k.insert(k.end(), objectStateKeys().begin(), objectStateKeys().end());
    return k;
  }();
  return keys;
}

// The upper bound lets registerObject cast to int without overflow, and the floor test refuses
// 2.5.
bool isObjectId(const Node& n) {
  return n.isNumber() && n.asNumber() >= 1 && n.asNumber() <= INT_MAX && n.asNumber() == std::floor(n.asNumber());
}

void buildPlainObject(Build& b, const BuildTask& task) {
  const Node* name = task.node->find("name");
  // An unusable name only picks the fallback here; applyEntryKeys reads the key again and raises
  // the issue for it.
  const bool nameUsable = name && name->isString() && !name->asString().empty() &&
                          name->asString().find('/') == std::string::npos;
  SceneObject& o = b.makeObject(nameUsable ? name->asString() : "Object", task.parent.get(), task.top);
  registerObject(b, task, o, o.name());
  applyEntryKeys(b, task, o, false);
}

}  // namespace

const Node* fileObjects(Build& b, FileScope& scope, const Node& root, bool prefab) {
  b.here = ReadPlace{};
  b.here.scope = &scope;
  if (!root.isObject()) {
    b.issue(&root, "a scene or prefab file is an object {\"objects\": [...]}");
    return nullptr;
  }
  const Node* objects = nullptr;
  for (const auto& [key, value] : root.members()) {
    if (key == "objects") objects = &value;
    else b.issue(&value, "unknown key '" + key + "'" + suggestionText(key, {"objects"}));
  }
  if (!objects) {
    b.issue(&root, "missing \"objects\": [...]");
    return nullptr;
  }
  if (!objects->isArray()) {
    b.issue(objects, "\"objects\" is a list of objects [{...}, ...]");
    return nullptr;
  }
  // findPrefabRoot takes the first item unchecked, so this count must hold for prefabs.
  if (prefab && objects->size() != 1) {
    b.issue(objects, "a prefab file holds exactly one root object, found " + std::to_string(objects->size()));
    return nullptr;
  }
  return objects;
}

size_t countObjectEntries(const Node& list) {
  size_t count = 0;
  for (const Node& entry : list.items()) {
    ++count;
    // Entries that are not objects still count, since they are queued and popped like the rest.
    if (!entry.isObject()) continue;
    if (const Node* children = entry.find("children"); children && children->isArray())
      count += countObjectEntries(*children);
  }
  return count;
}

// Tasks point into the list, so its tree must outlive them. For [A, B] the stack gets B, then A,
// and A is popped first.
void queueObjects(Build& b, const Node& list, SceneObject* parent, bool top, FileScope& scope, bool fileRoots) {
  // A stack: pushed last to first, so the first entry is built first.
  for (size_t i = list.items().size(); i-- > 0;)
    b.tasks.push_back(BuildTask{&list.items()[i], parent, top, &scope, fileRoots});
}

void buildNextObject(Build& b) {
  // Taken off the stack before building, because building pushes tasks and may move the stack's
  // storage.
  const BuildTask task = std::move(b.tasks.back());
  b.tasks.pop_back();
  b.here = ReadPlace{};
  b.here.scope = task.scope;
  // Only a top entry may have no parent; for others null means the parent object has gone since
  // the entry was queued.
  if (!task.top && !task.parent) {
    b.issue(task.node, "the object this entry belongs under was removed while the file was loading");
    return;
  }
  if (!task.node->isObject()) {
    b.issue(task.node, "an object entry is an object {\"name\": ..., ...}, found " +
                           std::string(Node::kindName(task.node->kind())));
    return;
  }
  if (task.node->find("prefab")) buildPrefabInstance(b, task);
  else buildPlainObject(b, task);
}

// Tasks below the mark belong to callers further out and stay queued; children pushed meanwhile
// lie above it and are built too.
void buildQueuedDownTo(Build& b, size_t mark) {
  while (b.tasks.size() > mark && !b.halted()) buildNextObject(b);
}

void registerObject(Build& b, const BuildTask& task, SceneObject& o, const std::string& writtenName) {
  b.here = ReadPlace{};
  b.here.scope = task.scope;
  b.here.object = &o;
  if (const Node* id = task.node->find("id")) {
    b.here.field = "id";
    if (!isObjectId(*id)) {
      b.issue(id, "an id is a whole number above 0");
    } else {
      const int n = static_cast<int>(id->asNumber());
      // emplace leaves the first holder of an id in place, so a duplicate is reported and its
      // object goes on without one.
      auto [it, fresh] = task.scope->ids.emplace(n, &o);
      if (fresh) {
        task.scope->idLines[n] = id->line();
        b.here.id = n;
      } else {
        const SceneObject* other = it->second.get();
        b.issue(id, "id " + std::to_string(n) + " is already used by " + (other ? "'" + b.pathOf(*other) + "'" : "another object") +
                        " (line " + std::to_string(task.scope->idLines[n]) + ")");
      }
    }
    b.here.field.clear();
  }
  // Recorded even when the id was refused, since buildPrefabContent finds the prefab's root here.
  if (task.fileRoot) task.scope->roots.emplace_back(writtenName, &o);
}

void applyEntryKeys(Build& b, const BuildTask& task, SceneObject& o, bool prefabInstance) {
  const Node* children = nullptr;
  for (const auto& [key, value] : task.node->members()) {
    if (b.halted()) return;
    if (key == "id" || (prefabInstance && (key == "prefab" || key == "overrides"))) continue;
    if (applyObjectKey(b, o, key, value)) continue;
    if (key == "components") {
      readComponents(b, o, value);
    } else if (key == "children") {
      children = &value;
    } else if (key == "overrides") {
      b.issue(&value, "only a prefab instance (an entry with \"prefab\") has \"overrides\"");
    } else {
      b.issue(&value, "unknown key '" + key + "'" + suggestionText(key, entryKeys()));
    }
  }
  if (!children) return;
  // Children share the scope of the file that wrote them, even below a prefab instance. They are
  // only queued here, so this object's own keys are done first.
  if (children->isArray()) queueObjects(b, *children, &o, false, *task.scope, false);
  else b.issue(children, "\"children\" is a list of objects [{...}, ...]");
}

}  // namespace plat

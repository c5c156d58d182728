/*
 * Holds what one load shares: the place being read, problems found, objects made and references
 * waiting for their target. Code that reads the file keeps `here` up to date, and both issues and
 * deferred references take their file, object and field from it. Builders ask halted() between
 * steps to know when to give up.
 */
#include "platform/scene/file/build.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/file/issue_list.h"
#include "platform/scene/world.h"

namespace plat {

void Build::error(const Node& at, const std::string& message) { issue(&at, message); }

// Copies the current place, because `here` has moved on by the time the reference is resolved.
void Build::deferReference(const Node& at, std::string wanted, std::function<bool(SceneObject*)> assign) {
  references.push_back(DeferredReference{here.scope, at, std::move(wanted), std::move(assign), here.object, here.id,
                                         here.field, here.component, here.fieldInfo});
}

void Build::issue(const Node* at, std::string message) {
  LoadIssue issue;
  if (here.scope) issue.file = here.scope->file;
  if (at) issue.line = at->line();
  if (here.object) issue.objectPath = describe(*here.object, here.id);
  issue.field = here.field;
  issue.message = std::move(message);
  addIssue(issues, std::move(issue));
}

SceneObject& Build::makeObject(std::string name, SceneObject* parent, bool top) {
  // Testing for equality reports the limit once. The object is still made, so callers get a valid
  // reference; halted() is what stops the build.
  if (++objectsMade == kMaxObjects) {
    issue(nullptr, "more than " + std::to_string(kMaxObjects) + " objects in one load; stopped");
    tooManyObjects = true;
  }
  if (!top) return world.createObject(std::move(name), parent);
  SceneObject& root = world.createDormant(std::move(name), holder ? holder.get() : attachParent);
  roots.emplace_back(&root);
  return root;
}

// With five references waiting and `from` 3, only indices 3 and 4 are examined; a `from` past the
// end drops nothing.
void Build::dropDeferred(const Component* component, const FieldInfo* field, size_t from) {
  auto first = references.begin() + static_cast<std::ptrdiff_t>(std::min(from, references.size()));
  references.erase(std::remove_if(first, references.end(),
                                  [&](const DeferredReference& r) {
                                    return r.fieldInfo == field && r.component.get() == component;
                                  }),
                   references.end());
}

// Stops below the holder, so a holder over Root over Door gives "Root/Door".
std::string Build::pathOf(const SceneObject& o) const {
  const SceneObject* parent = o.parent();
  if (!parent || parent == holder.get()) return o.name();
  return pathOf(*parent) + "/" + o.name();
}

std::string Build::describe(const SceneObject& o, int id) const {
  return id > 0 ? pathOf(o) + " (#" + std::to_string(id) + ")" : pathOf(o);
}

bool Build::halted() const { return tooManyObjects || issuesFull(issues); }

FileScope& Build::newScope(std::string file) {
  // Tasks and references keep raw pointers to scopes; growing a deque at its end does not move its
  // elements.
  FileScope& scope = scopes.emplace_back();
  scope.file = std::move(file);
  return scope;
}

}  // namespace plat

/*
 * Keeps check functions by component type name and runs them over a tree of objects, turning their
 * results into warnings with file, path and field. Validation builds the file without waking it,
 * checks the dormant objects and then discards them.
 */
#include "platform/scene/file/content_checks.h"

#include <map>
#include <utility>

#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/file/file_build.h"
#include "platform/scene/file/scene_build.h"
#include "platform/scene/scene_object.h"

namespace plat {

namespace {

std::map<std::string, std::vector<ContentCheck>, std::less<>>& checks() {
  // Made on first use, so checks can be registered during static initialisation in any order.
  // `std::less<>` allows lookups by names that are not a std::string.
  static std::map<std::string, std::vector<ContentCheck>, std::less<>> byType;
  return byType;
}

void checkSubtree(const SceneObject& o, const std::string& path, const std::string& file, std::vector<LoadIssue>& out) {
  for (const auto& c : o.components()) {
    // Matches the component's own type name only: a check registered for a base class does not run
    // on derived types.
    auto found = checks().find(c->type().name());
    if (found == checks().end()) continue;
    std::vector<ContentWarning> warnings;
    for (ContentCheck check : found->second) check(*c, warnings);
    for (ContentWarning& w : warnings) {
      LoadIssue issue;
      issue.file = file;
      issue.objectPath = path;
      issue.field = std::string(c->type().name()) + "." + w.field;
      issue.message = "warning: " + std::move(w.message);
      out.push_back(std::move(issue));
    }
  }
  for (const auto& child : o.children()) checkSubtree(*child, path + "/" + child->name(), file, out);
}

}  // namespace

// Checks add up: registering the same function twice for a type gives its warnings twice.
void addContentCheck(std::string typeName, ContentCheck check) { checks()[std::move(typeName)].push_back(check); }

void runContentChecks(const SceneObject& root, const std::string& file, std::vector<LoadIssue>& warnings) {
  checkSubtree(root, root.name(), file, warnings);
}

bool validateFile(const std::string& file, std::vector<LoadIssue>& issues, std::vector<LoadIssue>& warnings) {
  Engine* engine = Engine::currentOrNull();
  // With no engine there is no world to build in, so only the plain validation runs and `warnings`
  // stays as it was.
  if (!engine) return validateFile(file, issues);
  FileBuild build(engine->world(), file, FileBuild::Kind::Scene, nullptr);
  const bool ok = build.complete();
  // The roots of a file built on its own sit under a loading holder.
  if (SceneObject* first = build.firstRoot()) {
    if (SceneObject* holder = first->parent())
      for (const auto& root : holder->children()) runContentChecks(*root, file, warnings);
    else
      runContentChecks(*first, file, warnings);
  }
  // Must follow the checks, which read the built objects. The issues live in the build itself and
  // can still be copied afterwards.
  build.discard();
  issues.insert(issues.end(), build.issues().begin(), build.issues().end());
  return ok;
}

}  // namespace plat

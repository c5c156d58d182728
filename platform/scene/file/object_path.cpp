/*
 * Descends from an object one name at a time, taking the text before each slash as a child's name.
 * A missing child raises one issue, with suggestions drawn from the children of the last object
 * reached.
 */
#include "platform/scene/file/object_path.h"

#include "platform/core/suggest.h"
#include "platform/scene/file/build.h"
#include "platform/scene/scene_object.h"

namespace plat {

SceneObject* walkPath(Build& b, SceneObject& from, std::string_view path, const Node& at) {
  SceneObject* here = &from;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    SceneObject* next = here->childByName(name);
    if (!next) {
      std::vector<std::string> children;
      for (auto& c : here->children()) children.push_back(c->name());
      b.issue(&at, "'" + b.pathOf(*here) + "' has no child '" + std::string(name) + "'" +
                       suggestionText(name, children));
      return nullptr;
    }
    here = next;
    // "Door/Hinge" leaves "Hinge"; "Door/" leaves nothing, so the walk ends at Door.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return here;
}

}  // namespace plat

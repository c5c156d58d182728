#pragma once
// Following "Child/Grandchild" paths in content down from an object.
#include <string_view>

#include "platform/core/node.h"

namespace plat {

class Build;
class SceneObject;

// The object `path` names below `from` (an empty path is `from` itself);
// null, with an issue at `at`, when a name along it is missing.
SceneObject* walkPath(Build&, SceneObject& from, std::string_view path, const Node& at);

}  // namespace plat

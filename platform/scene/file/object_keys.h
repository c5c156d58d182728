#pragma once
// The keys that set an object's own state ("name", "tag", "layer", "active",
// "position", "rotation", "scale"), shared by object entries, prefab
// instances and overrides.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node.h"

namespace plat {

class Build;
class SceneObject;

// False when `key` is not one of these keys.
bool applyObjectKey(Build&, SceneObject&, std::string_view key, const Node& value);
const std::vector<std::string>& objectStateKeys();

}  // namespace plat

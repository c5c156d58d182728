#pragma once
// Parsed prefab files by path, so each is read once however many instances
// are made of it. A file changed on disk is read again.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/scene/file/load_issue.h"

namespace plat {

// Null, with issues, when the file cannot be read or parsed.
std::shared_ptr<const Node> loadPrefabTree(const std::string& file, std::vector<LoadIssue>& issues);

}  // namespace plat

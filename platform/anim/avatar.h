#pragma once
// An avatar: the rig an animator's clips are made for. The game only swaps
// them by name, so the file holds just that: { "name": "Girl" }.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/scene/file/load_issue.h"

namespace plat {

struct Avatar {
  std::string name;
};

bool loadAvatar(const std::string& file, Avatar& out, std::vector<LoadIssue>& issues);

template <>
struct AssetLoader<Avatar> {
  static std::shared_ptr<const Avatar> load(const std::string& path);  // null (logged) when unusable
};

}  // namespace plat

#pragma once
// Textures: a PNG file under the content folder and its size in pixels, read
// from the file's header. Pixels are left to the host that draws.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/scene/file/load_issue.h"

namespace plat {

struct Texture {
  std::string path;  // content-relative, as named
  int width = 0;
  int height = 0;

  // Null, with an issue naming the file, when it is missing or not a PNG.
  static std::shared_ptr<const Texture> load(const std::string& path, std::vector<LoadIssue>& issues);
};

// Asset<Texture> fields load through this; problems go to the engine log and
// the asset reads as null.
template <>
struct AssetLoader<Texture> {
  static std::shared_ptr<const Texture> load(const std::string& path);
};

}  // namespace plat

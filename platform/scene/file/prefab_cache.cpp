/*
 * Returns a prefab's parsed tree, reusing the stored one while the file's write time and size are
 * unchanged. The trees are shared, so a caller's tree stays valid after its cache entry is
 * replaced or erased.
 */
#include "platform/scene/file/prefab_cache.h"

#include <filesystem>
#include <map>

#include "platform/core/content.h"
#include "platform/scene/file/scene_build.h"

namespace plat {
namespace {

struct CachedTree {
  std::filesystem::file_time_type written;
  std::uintmax_t size;
  std::shared_ptr<const Node> tree;
};

}  // namespace

std::shared_ptr<const Node> loadPrefabTree(const std::string& file, std::vector<LoadIssue>& issues) {
  static std::map<std::string, CachedTree> cache;
  const std::string path = Content::resolve(file);
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(path, ec);
  // file_size is skipped after an error, as its success would clear ec.
  const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
  if (!ec) {
    auto it = cache.find(path);
    if (it != cache.end() && it->second.written == written && it->second.size == size) return it->second.tree;
  }
  auto tree = std::make_shared<Node>();
  if (!parseJsonFile(file, *tree, issues)) {
    cache.erase(path);
    return nullptr;
  }
  if (!ec) cache[path] = CachedTree{written, size, tree};
  return tree;
}

}  // namespace plat

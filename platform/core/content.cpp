/*
 * Finds the content folder once, on first use, and resolves relative paths against it.
 */
#include "platform/core/content.h"

#include <cstdlib>
#include <filesystem>

namespace plat {

static std::string& rootSlot() {
  static std::string root = [] {
    if (const char* env = std::getenv("LIFESIM_CONTENT"); env && *env) return std::string(env);
    std::error_code ec;
    if (std::filesystem::is_directory("content", ec)) return std::string("content");
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
      for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        std::error_code missing;
        if (std::filesystem::is_directory(dir / "content", missing)) return (dir / "content").string();
      }
    return std::string("content");
  }();
  return root;
}

const std::string& Content::root() { return rootSlot(); }

// Replaces the root for later calls only; paths already resolved keep the old one.
void Content::setRoot(std::string dir) { rootSlot() = std::move(dir); }

std::string Content::resolve(const std::string& relative) {
  if (relative.empty() || relative.front() == '/') return relative;
  return (std::filesystem::path(root()) / relative).string();
}

}  // namespace plat

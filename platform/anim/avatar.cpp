/*
 * Reads an avatar's name from its content file; on failure the loader logs the issues and returns
 * null, not a half-read avatar.
 */
#include "platform/anim/avatar.h"

#include "platform/anim/content_reader.h"

namespace plat {

bool loadAvatar(const std::string& file, Avatar& out, std::vector<LoadIssue>& issues) {
  ContentReader in(file, issues);
  Node root;
  if (!in.parse(root) || !in.object(root, "", {"name"})) return false;
  in.text(root, "name", out.name, "", true);
  // object() returns true even after reporting an unknown key, so the result is taken from
  // clean().
  return in.clean();
}

std::shared_ptr<const Avatar> AssetLoader<Avatar>::load(const std::string& path) {
  auto avatar = std::make_shared<Avatar>();
  std::vector<LoadIssue> issues;
  if (loadAvatar(path, *avatar, issues)) return avatar;
  logIssues(issues);
  return nullptr;
}

}  // namespace plat

/*
 * Turns a settings file into a flat map of dotted keys. readSettingsFile reads the bytes and mode,
 * then parseSettings parses the JSON and flatten walks the tree, writing one entry per leaf.
 * Failures come back in the status and error fields.
 */
#include "platform/settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstring>

#include "platform/scene/file/scene_build.h"

namespace plat {
namespace {

std::string joinKey(const std::string& parent, std::string_view child) {
  // Top-level keys get no leading dot.
  return parent.empty() ? std::string(child) : parent + "." + std::string(child);
}

std::string numberText(double d) {
  char buf[32];
  // Gives the shortest text that reads back as the same double, whatever the locale: 2.50 becomes
  // "2.5" and 3.0 becomes "3".
  auto res = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, res.ptr);
}

// Empty objects and arrays leave no key. If two leaves end up with the same dotted key, the one
// visited later wins.
void flatten(const Node& n, const std::string& key, SettingsLayer& out) {
  switch (n.kind()) {
    case Node::Kind::Object:
      for (const auto& [name, child] : n.members()) flatten(child, joinKey(key, name), out);
      break;
    case Node::Kind::Array:
      for (size_t i = 0; i < n.items().size(); ++i) flatten(n.items()[i], joinKey(key, std::to_string(i)), out);
      break;
    case Node::Kind::String: out.insert_or_assign(key, n.asString()); break;
    case Node::Kind::Number: out.insert_or_assign(key, numberText(n.asNumber())); break;
    case Node::Kind::Bool: out.insert_or_assign(key, n.asBool() ? "true" : "false"); break;
    case Node::Kind::Null: out.insert_or_assign(key, std::nullopt); break;
  }
}

// Reads the whole file and its permission bits from one open handle.
bool readWhole(const std::string& path, std::string& text, mode_t& mode, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  mode = info.st_mode & 07777;
  char buffer[16384];
  ssize_t got = 0;
  while (ok && (got = ::read(fd, buffer, sizeof buffer)) != 0) {
    // A read interrupted by a signal is tried again, not treated as a failure.
    if (got < 0 && errno == EINTR) continue;
    ok = got > 0;
    if (ok) text.append(buffer, static_cast<size_t>(got));
  }
  // Saved before close, which may overwrite errno.
  if (!ok) error = errno;
  ::close(fd);
  return ok;
}

}  // namespace

// The status starts as Failed, so the early returns need only fill in the error.
SettingsFile parseSettings(std::string_view text, const std::string& name) {
  SettingsFile file;
  Node root;
  std::vector<LoadIssue> issues;
  if (!parseJson(text, name, root, issues)) {
    file.error = issues.empty() ? name + ": cannot be read" : issues.front().text();
    return file;
  }
  if (!root.isObject()) {
    file.error = name + ":" + std::to_string(root.line()) + ":1: the settings must be one JSON object, in { }";
    return file;
  }
  flatten(root, "", file.values);
  file.status = SettingsFile::Status::Loaded;
  return file;
}

SettingsFile readSettingsFile(const std::string& path) {
  std::string text;
  mode_t mode = 0;
  int error = 0;
  if (!readWhole(path, text, mode, error)) {
    SettingsFile file;
    // Only a file that does not exist is Missing; one that exists but may not be opened stays
    // Failed.
    if (error == ENOENT) file.status = SettingsFile::Status::Missing;
    file.error = path + ": cannot read it (" + std::strerror(error) + ")";
    return file;
  }
  SettingsFile file = parseSettings(text, path);
  // Set here because parseSettings sees only text and leaves the mode at 0.
  file.mode = mode;
  return file;
}

}  // namespace plat

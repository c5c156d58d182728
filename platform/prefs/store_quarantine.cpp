/*
 * Picks a free name beside the store, lists the store and whichever side files exist as from/to
 * pairs, then renames them in order. The store itself goes first, so if it is missing the call
 * fails before anything has moved. A later failure walks back through the pairs already done.
 */
#include "platform/prefs/store_quarantine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

namespace plat {
namespace {

// A SQLite database may have these beside it; they belong to its contents.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// The link itself is examined, so a dangling symlink counts as taken, and so does a path whose
// status cannot be read.
bool taken(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type() !=
         std::filesystem::file_type::not_found;
}

bool freeWithSideFiles(const std::string& base) {
  if (taken(base)) return false;
  for (const char* suffix : kSideSuffixes)
    if (taken(base + suffix)) return false;
  return true;
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  return text;
}

std::string freeAsideName(const std::string& path) {
  const std::string base = path + ".corrupt-" + utcStamp();
  std::string name = base;
  // rename() replaces an existing target, so the side names must be free too. Numbering starts at
  // 2: base, base-2, base-3.
  for (int n = 2; !freeWithSideFiles(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

std::optional<std::string> moveStoreAside(const std::string& path, std::string& error) {
  const std::string aside = freeAsideName(path);
  std::vector<std::pair<std::string, std::string>> moves = {{path, aside}};
  for (const char* suffix : kSideSuffixes)
    if (taken(path + suffix)) moves.emplace_back(path + suffix, aside + suffix);

  for (size_t done = 0; done < moves.size(); ++done) {
    if (std::rename(moves[done].first.c_str(), moves[done].second.c_str()) == 0) continue;
    // Built before the undo, whose own renames may change errno.
    error = "renaming " + moves[done].first + ": " + std::strerror(errno);
    // A side file left behind would be read into the fresh store: undo.
    while (done-- > 0) std::rename(moves[done].second.c_str(), moves[done].first.c_str());
    return std::nullopt;
  }
  return aside;
}

}  // namespace plat

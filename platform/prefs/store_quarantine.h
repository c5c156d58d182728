#pragma once
// Keeping a store file that cannot be used out of the way, never deleting it.
#include <optional>
#include <string>

namespace plat {

// Renames `path` to "<path>.corrupt-<UTC yyyymmddThhmmss>" (with a number
// added when that is taken), and its -wal, -shm and -journal side files with
// it, so that they stay together. Moves all of them or none. Returns the new
// name, or nullopt with `error` set.
std::optional<std::string> moveStoreAside(const std::string& path, std::string& error);

}  // namespace plat

#pragma once
// The values the preferences hold and the batch of writes that waits for the
// next commit. Shared by the in-memory cache and the file store.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace plat {

// The store keeps the game's keys and the engine's own keys apart.
enum class PrefSpace : uint8_t { Game = 0, Platform = 1 };
inline constexpr size_t kPrefSpaceCount = 2;

using PrefValue = std::variant<int32_t, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;
using PrefTables = std::array<PrefTable, kPrefSpaceCount>;

struct PendingWrites {
  struct Space {
    bool removeAll = false;  // applied before the keys below
    std::map<std::string, std::optional<PrefValue>, std::less<>> keys;  // nullopt: removed
  };
  std::array<Space, kPrefSpaceCount> spaces;

  bool empty() const {
    for (const Space& s : spaces)
      if (s.removeAll || !s.keys.empty()) return false;
    return true;
  }
  size_t changeCount() const {
    size_t n = 0;
    for (const Space& s : spaces) n += s.keys.size() + (s.removeAll ? 1 : 0);
    return n;
  }
};

}  // namespace plat

/*
 * Translates between Key values and their names through one table indexed by the enum's number, so
 * both directions agree.
 */
#include "platform/input/key.h"

#include <array>
#include <cctype>

namespace plat {
namespace {

// Must keep the order of enum Key: entry 26 is "0" because Key::Digit0 is 26. A swapped pair would
// misname keys both ways.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "escape", "return", "space", "leftshift", "up", "down", "left", "right",
};

// Only `a` is lowered, so `b` must already be lower case, as the table is.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

}  // namespace

std::string_view keyName(Key key) { return kNames[static_cast<size_t>(key)]; }

std::optional<Key> keyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeyCount; ++i)
    if (sameIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
  return std::nullopt;
}

std::vector<std::string> keyNames() { return {kNames.begin(), kNames.end()}; }

}  // namespace plat

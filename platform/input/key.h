#pragma once
// The keyboard keys the game reads. Names, as scripts and bindings write
// them: "a".."z", "0".."9" (the main row), "escape", "return", "space",
// "leftshift", "up", "down", "left", "right".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class Key : uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Escape, Return, Space, LeftShift, Up, Down, Left, Right,
};
inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Right) + 1;

std::string_view keyName(Key);
// Reads a key name, ignoring case; nullopt when it names no key.
std::optional<Key> keyFromName(std::string_view);
std::vector<std::string> keyNames();

}  // namespace plat

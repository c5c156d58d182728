#pragma once
// The project's named object layers (0..31). Content may name more.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct Layers {
  static int index(std::string_view name);  // -1 when unknown
  static std::string name(int layer);       // "" when unnamed
  static void define(int layer, std::string name);
  static std::vector<std::string> names();
};

}  // namespace plat

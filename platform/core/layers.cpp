/*
 * Keeps one process-wide table of 32 layer names, where an empty text marks an unnamed slot and
 * the position is the layer's bit in a mask.
 */
#include "platform/core/layers.h"

#include <array>

namespace plat {

static std::array<std::string, 32>& table() {
  static std::array<std::string, 32> t = [] {
    std::array<std::string, 32> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "IgnoreRaycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
  }();
  return t;
}

int Layers::index(std::string_view name) {
  for (int i = 0; i < 32; ++i)
    if (!table()[i].empty() && table()[i] == name) return i;
  return -1;
}

std::string Layers::name(int layer) { return layer >= 0 && layer < 32 ? table()[layer] : std::string(); }

void Layers::define(int layer, std::string name) {
  if (layer >= 0 && layer < 32) table()[layer] = std::move(name);
}

std::vector<std::string> Layers::names() {
  std::vector<std::string> out;
  for (auto& n : table())
    if (!n.empty()) out.push_back(n);
  return out;
}

}  // namespace plat

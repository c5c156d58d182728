#pragma once
// Writes the scene file the load benchmark reads: rooms at the root, each
// with its props as children. Every object has a position and a turn, and
// three components (PropStats, PropLink, PropSound); each PropLink names
// another object by id. Values come from a seeded generator, so the file is
// the same on every run.
#include <cstdint>
#include <string>

namespace plat::bench {

struct PropScene {
  int rooms = 500;
  int propsPerRoom = 9;
  uint64_t seed = 7;
  int objectCount() const { return rooms * (1 + propsPerRoom); }
};

std::string propSceneText(const PropScene&);

// False when the file cannot be written.
bool writeTextFile(const std::string& path, const std::string& text);

}  // namespace plat::bench

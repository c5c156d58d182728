#pragma once
// What a renderer draws: one of the built-in shapes by name, or a mesh file
// under the content folder. In content: "box", "sphere", "capsule",
// "cylinder", "plane", or a path such as "meshes/car.obj".
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec.h"

namespace plat {

struct Mesh {
  std::string source;  // a primitive's name or a content path; empty: nothing

  static const std::vector<std::string>& primitives();
  static bool isPrimitiveName(std::string_view);
  // A path names a file with an extension: "meshes/car.obj".
  static bool looksLikePath(std::string_view);

  bool empty() const { return source.empty(); }
  bool isPrimitive() const { return isPrimitiveName(source); }
  bool operator==(const Mesh&) const = default;
};

template <>
struct Codec<Mesh> {
  static constexpr const char* name = "a primitive name or a mesh path";
  static void read(const Node& n, Mesh& v, ReadContext& ctx);
  static Node write(const Mesh& v, WriteContext&) { return v.empty() ? Node::null() : Node::string(v.source); }
  static void copy(Mesh& d, const Mesh& s, CopyContext&) { d = s; }
};

}  // namespace plat

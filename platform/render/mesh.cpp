/*
 * Knows the built-in shape names and reads a mesh from content. Reading checks only the form of
 * the text; whether a named file exists is not looked at here.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/core/suggest.h"

namespace plat {

const std::vector<std::string>& Mesh::primitives() {
  static const std::vector<std::string> names = {"box", "sphere", "capsule", "cylinder", "plane"};
  return names;
}

bool Mesh::isPrimitiveName(std::string_view s) {
  const auto& names = primitives();
  return std::find(names.begin(), names.end(), s) != names.end();
}

// "meshes/car.obj" passes: its last dot follows the last slash and has text after it. "v1.2/car"
// and "car." do not.
bool Mesh::looksLikePath(std::string_view s) {
  size_t dot = s.rfind('.');
  size_t slash = s.rfind('/');
  return dot != std::string_view::npos && dot + 1 < s.size() && (slash == std::string_view::npos || slash < dot);
}

void Codec<Mesh>::read(const Node& n, Mesh& v, ReadContext& ctx) {
  if (n.isNull()) {
    v = Mesh{};
    return;
  }
  // From here on a refused value leaves v as it was; only null clears it.
  if (!n.isString()) {
    ctx.error(n, std::string("expected ") + name + ", found " + std::string(Node::kindName(n.kind())));
    return;
  }
  const std::string& s = n.asString();
  if (!Mesh::isPrimitiveName(s) && !Mesh::looksLikePath(s)) {
    ctx.error(n, "unknown mesh '" + s + "': not a primitive nor a file path" + suggestionText(s, Mesh::primitives()));
    return;
  }
  v.source = s;
}

}  // namespace plat

/*
 * Turns a JSON material file into a Material and serves its named properties. load() parses the
 * file and hands the tree to fromTree(), which sends each key's value through the codec for its
 * type. The codecs report into the caller's issue list through one MaterialReadContext, whose key
 * is kept pointing at the entry being read. Reading goes on after a problem, so one pass collects
 * several, but a single new issue makes the result null.
 */
#include "platform/render/material.h"

#include <filesystem>

#include "platform/core/codec.h"
#include "platform/core/node.h"
#include "platform/core/suggest.h"
#include "platform/log/log.h"
#include "platform/scene/file/scene_build.h"

namespace plat {
namespace {

// Field codecs report here; each problem names the file, the line and the key.
class MaterialReadContext : public ReadContext {
 public:
  // Keeps references to both arguments, so it must not outlive the file name or the issue list.
  MaterialReadContext(const std::string& file, std::vector<LoadIssue>& issues) : file_(file), issues_(issues) {}
  std::string key;

  void error(const Node& at, const std::string& message) override {
    LoadIssue i;
    i.file = file_;
    i.line = at.line();
    i.field = key;
    i.message = message;
    issues_.push_back(std::move(i));
  }
  void deferReference(const Node& at, std::string, std::function<bool(SceneObject*)>) override {
    error(at, "a material cannot refer to scene objects");
  }

 private:
  const std::string& file_;
  std::vector<LoadIssue>& issues_;
};

// Reads {"name": value, ...} into a property map through the value's codec.
template <class V>
void readProperties(const Node& table, std::map<std::string, V, std::less<>>& into, MaterialReadContext& ctx) {
  if (!table.isObject()) {
    ctx.error(table, "expected {\"name\": value, ...}, found " + std::string(Node::kindName(table.kind())));
    return;
  }
  // Remembered because ctx.key is overwritten per entry: "floats" becomes "floats.gloss" for an
  // entry named gloss, and is put back after the loop.
  const std::string section = ctx.key;
  for (auto& [name, value] : table.members()) {
    ctx.key = section + "." + name;
    V v{};
    Codec<V>::read(value, v, ctx);
    // Stored even if the codec reported a problem; fromTree() then discards the whole material.
    into[name] = v;
  }
  ctx.key = section;
}

// The maps compare with std::less<>, so a string_view is looked up without building a string. The
// pointer is into the map and is good only while that entry exists.
template <class Map>
auto lookup(const Map& map, std::string_view key) -> const typename Map::mapped_type* {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

const std::vector<std::string> kKeys = {"shader", "mainTexture", "color", "floats", "colors", "textures"};

}  // namespace

float Material::getFloat(std::string_view p, float fallback) const {
  const float* v = lookup(floats_, p);
  return v ? *v : fallback;
}
void Material::setFloat(std::string_view p, float v) { floats_[std::string(p)] = v; }

Color Material::getColor(std::string_view p, Color fallback) const {
  const Color* v = lookup(colors_, p);
  return v ? *v : fallback;
}
void Material::setColor(std::string_view p, Color v) { colors_[std::string(p)] = v; }

Asset<Texture> Material::getTexture(std::string_view p) const {
  const Asset<Texture>* v = lookup(textures_, p);
  return v ? *v : Asset<Texture>();
}
void Material::setTexture(std::string_view p, Asset<Texture> t) { textures_[std::string(p)] = std::move(t); }

// Tests the pointers, not the values, so a float stored as 0 still counts as present.
bool Material::hasProperty(std::string_view p) const {
  return lookup(floats_, p) || lookup(colors_, p) || lookup(textures_, p);
}

std::shared_ptr<const Material> Material::fromTree(const Node& root, const std::string& file,
                                                   std::vector<LoadIssue>& issues) {
  // The caller's list may already hold issues from elsewhere. Only growth counts: 2 before and 2
  // after is a success, 3 after is a failure.
  size_t before = issues.size();
  MaterialReadContext ctx(file, issues);
  auto m = std::make_shared<Material>();
  // "materials/night.json" gives "night".
  m->name = std::filesystem::path(file).stem().string();
  if (!root.isObject()) {
    ctx.error(root, "a material file holds one object {\"shader\": ..., ...}");
    return nullptr;
  }
  for (auto& [key, value] : root.members()) {
    ctx.key = key;
    if (key == "shader") Codec<std::string>::read(value, m->shader, ctx);
    else if (key == "mainTexture") Codec<Asset<Texture>>::read(value, m->mainTexture, ctx);
    else if (key == "color") Codec<Color>::read(value, m->color, ctx);
    else if (key == "floats") readProperties(value, m->floats_, ctx);
    else if (key == "colors") readProperties(value, m->colors_, ctx);
    else if (key == "textures") readProperties(value, m->textures_, ctx);
    else ctx.error(value, "unknown key '" + key + "'" + suggestionText(key, kKeys));
  }
  if (issues.size() != before) return nullptr;
  return m;
}

std::shared_ptr<const Material> Material::load(const std::string& path, std::vector<LoadIssue>& issues) {
  Node root;
  if (!parseJsonFile(path, root, issues)) return nullptr;
  return fromTree(root, path, issues);
}

std::shared_ptr<const Material> AssetLoader<Material>::load(const std::string& path) {
  std::vector<LoadIssue> issues;
  auto material = Material::load(path, issues);
  for (const LoadIssue& i : issues) Log::engine(i.text());
  return material;
}

}  // namespace plat

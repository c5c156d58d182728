#pragma once
// Materials: a shader name, a main texture and colour, and named float,
// colour and texture properties. A material file is shared by everything
// that names it (Asset<Material>); a renderer's own instance (see
// MeshRenderer::material()) may be changed at run time without touching the
// others. The file format is in docs/scene-format.md ("Material files").
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"
#include "platform/math/vec.h"
#include "platform/render/texture.h"
#include "platform/scene/file/load_issue.h"

namespace plat {

class Node;

class Material {
 public:
  std::string name;  // the file's name without folder and extension
  std::string shader = "Standard";
  Asset<Texture> mainTexture;
  Color color;  // the main colour

  // Properties by name. Reading one that was never set gives the fallback.
  float getFloat(std::string_view property, float fallback = 0) const;
  void setFloat(std::string_view property, float value);
  Color getColor(std::string_view property, Color fallback = {}) const;
  void setColor(std::string_view property, Color value);
  Asset<Texture> getTexture(std::string_view property) const;
  void setTexture(std::string_view property, Asset<Texture> texture);
  bool hasProperty(std::string_view property) const;

  // Null, with issues naming the file, the line and the key, when the file
  // cannot be read or holds anything wrong.
  static std::shared_ptr<const Material> load(const std::string& path, std::vector<LoadIssue>& issues);
  static std::shared_ptr<const Material> fromTree(const Node& root, const std::string& fileLabel,
                                                  std::vector<LoadIssue>& issues);

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Asset<Texture>, std::less<>> textures_;
};

// Asset<Material> fields load through this; problems go to the engine log
// and the asset reads as null.
template <>
struct AssetLoader<Material> {
  static std::shared_ptr<const Material> load(const std::string& path);
};

}  // namespace plat

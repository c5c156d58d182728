#pragma once
// A picture for images: a PNG file under the content folder. Only the file's
// header is read (for the size); decoding is the renderer's business. An
// image field holds it as `Asset<Sprite>` ("sprites/coin.png" in content),
// loaded on first use. A missing or broken file logs what is wrong with it
// and reads as no sprite.
#include <memory>
#include <string>

#include "platform/core/asset.h"
#include "platform/math/vec.h"

namespace plat {

struct Sprite {
  std::string path;  // content-relative, as named in content
  int width = 0;
  int height = 0;
  Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

// Reads the size from a PNG file's header; false with `error` set otherwise.
bool readPngSize(const std::string& file, int& width, int& height, std::string& error);

template <>
struct AssetLoader<Sprite> {
  static std::shared_ptr<const Sprite> load(const std::string& path);
};

}  // namespace plat

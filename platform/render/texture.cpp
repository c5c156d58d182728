/*
 * Loads a texture's size from its PNG header, and adapts that for Asset<Texture> by writing the
 * issues to the engine log.
 */
#include "platform/render/texture.h"

#include "platform/core/content.h"
#include "platform/log/log.h"
#include "platform/ui/sprite.h"  // readPngSize: the same PNG header as sprites

namespace plat {

std::shared_ptr<const Texture> Texture::load(const std::string& path, std::vector<LoadIssue>& issues) {
  auto t = std::make_shared<Texture>();
  // The path is kept as named; only the file access uses the resolved one.
  t->path = path;
  std::string error;
  if (!readPngSize(Content::resolve(path), t->width, t->height, error)) {
    LoadIssue i;
    i.file = path;
    i.message = error;
    issues.push_back(std::move(i));
    return nullptr;
  }
  return t;
}

std::shared_ptr<const Texture> AssetLoader<Texture>::load(const std::string& path) {
  std::vector<LoadIssue> issues;
  auto texture = Texture::load(path, issues);
  for (const LoadIssue& i : issues) Log::engine("texture " + i.text());
  return texture;
}

}  // namespace plat

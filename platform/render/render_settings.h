#pragma once
// Settings of the running engine's drawing: the sky's material and the
// ambient light. They stay as set across scene loads; a new engine starts
// without a sky. Without a running engine, setters do nothing and getters
// read the defaults.
#include "platform/core/asset.h"
#include "platform/math/vec.h"
#include "platform/render/material.h"

namespace plat {

struct RenderSettings {
  static void setSkybox(Asset<Material>);
  static const Asset<Material>& skybox();
  static void setAmbientColor(Color);
  static Color ambientColor();
};

}  // namespace plat

#pragma once
// The drawing module's state in each engine (what RenderSettings reads).
#include "platform/engine/module.h"
#include "platform/render/material.h"

namespace plat {

class RenderModule : public EngineModule {
 public:
  static RenderModule* of(Engine&);

  Asset<Material> skybox;
  Color ambient{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace plat

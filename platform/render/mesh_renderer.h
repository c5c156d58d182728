#pragma once
// Draws a mesh with a material. The material named in content is shared;
// material() gives this renderer its own copy the first time it is asked
// for, so run-time changes stay on this renderer.
#include <memory>

#include "platform/core/type_info.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace plat {

class MeshRenderer : public Component {
  PLAT_COMPONENT(MeshRenderer)
 public:
  Mesh mesh;

  const Asset<Material>& sharedMaterial() const { return material_; }
  // Switches to another shared material; drops this renderer's own copy.
  void setMaterial(Asset<Material>);
  // This renderer's own copy: of the shared material, or a default
  // material when there is none (or it failed to load).
  Material& material();
  bool hasOwnMaterial() const { return static_cast<bool>(instance_); }

 private:
  Asset<Material> material_;
  std::unique_ptr<Material> instance_;
};

}  // namespace plat

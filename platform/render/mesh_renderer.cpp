#include "platform/render/mesh_renderer.h"

namespace plat {

PLAT_REGISTER(MeshRenderer, r) {
  r.field("mesh", &MeshRenderer::mesh);
  // Registered as a property so that writing it runs setMaterial(), which drops the renderer's own
  // copy.
  r.property("material", &MeshRenderer::sharedMaterial, &MeshRenderer::setMaterial);
}

void MeshRenderer::setMaterial(Asset<Material> m) {
  material_ = std::move(m);
  // References handed out earlier by material() dangle after this.
  instance_.reset();
}

Material& MeshRenderer::material() {
  if (!instance_) {
    const Material* shared = material_.get();
    instance_ = shared ? std::make_unique<Material>(*shared) : std::make_unique<Material>();
  }
  return *instance_;
}

}  // namespace plat

/*
 * Forwards each call to the current engine's RenderModule, looked up afresh every time, so no
 * settings are stored here.
 */
#include "platform/render/render_settings.h"

#include "platform/engine/engine.h"
#include "platform/render/render_module.h"

namespace plat {
namespace {

RenderModule* current() {
  Engine* e = Engine::currentOrNull();
  return e ? RenderModule::of(*e) : nullptr;
}

// Static because skybox() returns a reference, which must stay valid after the call when there is
// no engine.
const RenderModule kDefaults;

}  // namespace

void RenderSettings::setSkybox(Asset<Material> m) {
  if (RenderModule* r = current()) r->skybox = std::move(m);
}

const Asset<Material>& RenderSettings::skybox() {
  RenderModule* r = current();
  return r ? r->skybox : kDefaults.skybox;
}

void RenderSettings::setAmbientColor(Color c) {
  if (RenderModule* r = current()) r->ambient = c;
}

Color RenderSettings::ambientColor() {
  RenderModule* r = current();
  return r ? r->ambient : kDefaults.ambient;
}

}  // namespace plat

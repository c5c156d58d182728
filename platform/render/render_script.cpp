// For playthrough scripts:
//   expect static Camera.main == Root/CutsceneCamera     ("" when none shows)
//   expect static RenderSettings.skybox == materials/night.json
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/runner/script_statics.h"
#include "platform/scene/scene_object.h"

namespace plat {
namespace {

const bool registered = [] {
  ScriptStatics::add("Camera.main", [] {
    Camera* c = Camera::main();
    return Node::string(c ? c->object().path() : "");
  });
  ScriptStatics::add("RenderSettings.skybox", [] { return Node::string(RenderSettings::skybox().path()); });
  return true;
}();

}  // namespace
}  // namespace plat

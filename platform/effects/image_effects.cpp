/*
 * Static calls reach the switch through a module held by the current engine; with no engine or no
 * such module, setting is ignored and reading gives false.
 */
#include "platform/effects/image_effects.h"

#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"

namespace plat {
namespace {

class ImageEffectsModule : public EngineModule {
 public:
  bool drunk = false;
  void sceneUnloading(Engine&) override { drunk = false; }
};

static const bool registered = ModuleRegistry::add(700, [] { return std::make_unique<ImageEffectsModule>(); });

ImageEffectsModule* effects() {
  // Engine::current() would assert here when no engine is running.
  Engine* e = Engine::currentOrNull();
  return e ? e->module<ImageEffectsModule>() : nullptr;
}

}  // namespace

void ImageEffects::setDrunk(bool on) {
  if (ImageEffectsModule* m = effects()) m->drunk = on;
}

bool ImageEffects::drunk() {
  ImageEffectsModule* m = effects();
  return m && m->drunk;
}

}  // namespace plat

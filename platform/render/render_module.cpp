/*
 * Registers a factory for the drawing module during static initialisation, and finds an engine's
 * instance of it.
 */
#include "platform/render/render_module.h"

#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"

namespace plat {

static const bool registered = ModuleRegistry::add(900, [] { return std::make_unique<RenderModule>(); });

RenderModule* RenderModule::of(Engine& engine) { return engine.module<RenderModule>(); }

}  // namespace plat

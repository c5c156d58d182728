#pragma once
// Services that every engine gets: each registers a factory once (at static
// initialisation, next to the module), and each new Engine makes one of each,
// in ascending `order` (which is also the order their hooks run in a phase).
//
//   static const bool registered = plat::ModuleRegistry::add(100, [] { return std::make_unique<InputModule>(); });
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/module.h"

namespace plat {

struct ModuleRegistry {
  using Factory = std::function<std::unique_ptr<EngineModule>()>;
  // Suggested orders: input 100, services 200, physics 300, UI 400,
  // animation 500, audio 600, facilities 700, drawing 900.
  static bool add(int order, Factory);
  static std::vector<std::unique_ptr<EngineModule>> makeAll();
};

}  // namespace plat

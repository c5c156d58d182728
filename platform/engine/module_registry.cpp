/*
 * Keeps one process-wide list of module factories, sorted as each is added, from which makeAll
 * builds a fresh set of modules on every call.
 */
#include "platform/engine/module_registry.h"

#include <algorithm>

namespace plat {

namespace {
struct Entry {
  int order;
  ModuleRegistry::Factory make;
};
std::vector<Entry>& entries() {
  // Built on first use, so static initialisers in other files can register in whatever order they
  // run.
  static std::vector<Entry> list;
  return list;
}
}  // namespace

bool ModuleRegistry::add(int order, Factory make) {
  entries().push_back({order, std::move(make)});
  std::stable_sort(entries().begin(), entries().end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  return true;
}

std::vector<std::unique_ptr<EngineModule>> ModuleRegistry::makeAll() {
  std::vector<std::unique_ptr<EngineModule>> out;
  for (auto& e : entries()) out.push_back(e.make());
  return out;
}

}  // namespace plat

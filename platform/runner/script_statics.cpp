/*
 * Keeps the readers in one map, made on first use so that classes can register during static
 * initialization in whatever order their files start. A pointer from find() stays valid while
 * other names are added or removed, until its own entry is removed.
 */
#include "platform/runner/script_statics.h"

#include <map>

namespace plat {
namespace {

std::map<std::string, ScriptStatics::Reader, std::less<>>& readers() {
  static std::map<std::string, ScriptStatics::Reader, std::less<>> table;
  return table;
}

}  // namespace

void ScriptStatics::add(std::string name, Reader reader) { readers()[std::move(name)] = std::move(reader); }

void ScriptStatics::remove(std::string_view name) {
  auto it = readers().find(name);
  if (it != readers().end()) readers().erase(it);
}

const ScriptStatics::Reader* ScriptStatics::find(std::string_view name) {
  auto it = readers().find(name);
  return it == readers().end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptStatics::names() {
  std::vector<std::string> out;
  for (auto& [name, reader] : readers()) out.push_back(name);
  return out;
}

}  // namespace plat

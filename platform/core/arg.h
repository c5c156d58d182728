#pragma once
// The optional argument of an operation called by name (button bindings,
// delayed calls, messages, animation events).
#include <string>
#include <variant>

#include "platform/core/ref.h"

namespace plat {

class SceneObject;

struct Arg {
  std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>> value;

  Arg() = default;
  Arg(bool b) : value(b) {}
  Arg(int i) : value(i) {}
  Arg(float f) : value(f) {}
  Arg(std::string s) : value(std::move(s)) {}
  Arg(const char* s) : value(std::string(s)) {}
  Arg(Ref<SceneObject> o) : value(std::move(o)) {}

  bool none() const { return value.index() == 0; }
  std::string describe() const;  // for log lines
};

}  // namespace plat

#pragma once
// Calls bound in scene data: on a button click, a value change or a pointer
// notice, call operation `op` of component `component` on object `target`,
// with an optional fixed argument.
//
//   "onClick": [{"target": 12, "component": "Door", "op": "Open", "arg": "front"}]
#include <string>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/codec.h"
#include "platform/core/ref.h"

namespace plat {

class SceneObject;

struct BoundCall {
  Ref<SceneObject> target;
  std::string component;
  std::string op;
  Arg arg;          // used when set
  bool hasArg = false;
};

struct BoundCalls {
  std::vector<BoundCall> calls;
  // Runs each call in order; `dynamic` is passed to calls without a fixed
  // argument (a slider's new value, say). A missing target is skipped.
  void invoke(const Arg& dynamic = {}) const;
  bool empty() const { return calls.empty(); }
};

template <>
struct Codec<BoundCalls> {
  static constexpr const char* name = "list of bound calls";
  static void read(const Node& n, BoundCalls& v, ReadContext& ctx);
  static Node write(const BoundCalls& v, WriteContext& ctx);
  static void copy(BoundCalls& d, const BoundCalls& s, CopyContext& ctx);
};

}  // namespace plat

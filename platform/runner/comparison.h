#pragma once
// The comparison at the end of `expect field`, `expect pref` and
// `expect static`: "== VALUE", "!= VALUE", "~= VALUE" (numbers, or lists of
// numbers, within 1e-3), "< NUMBER", "> NUMBER". Values compare by their
// compact JSON text, so 0.5 matches a float field holding 0.5 and
// Root/Door matches a reference to that object.
#include <string>

#include "platform/core/node.h"
#include "platform/runner/script_args.h"
#include "platform/runner/script_context.h"

namespace plat {

struct Comparison {
  enum class Op { Equal, NotEqual, Near, Less, Greater };
  static constexpr double kNearTolerance = 1e-3;

  Op op = Op::Equal;
  Node value;
  std::string text;  // "== 3", for messages

  // Reads the operator at word i and the value after it.
  bool read(ScriptArgs&, size_t i);
  // `found` against the value; `what` names it in errors ("Counter.label").
  Outcome check(const Node& found, const std::string& what) const;
};

}  // namespace plat

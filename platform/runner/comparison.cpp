/*
 * Reads an operator with its value from a script line and later tests a found value against them.
 * Reading rejects operands the operator cannot use, and the check relies on that: it looks only at
 * the kind of the found value. A found value of the wrong kind gives an error for ~=, < and >,
 * while == and != simply compare texts.
 */
#include "platform/runner/comparison.h"

#include <cmath>
#include <utility>

namespace plat {
namespace {

constexpr std::pair<std::string_view, Comparison::Op> kOps[] = {
    {"==", Comparison::Op::Equal}, {"!=", Comparison::Op::NotEqual}, {"~=", Comparison::Op::Near},
    {"<", Comparison::Op::Less},   {">", Comparison::Op::Greater},
};

// An empty array counts as a list of numbers.
bool isNumberList(const Node& n) {
  if (!n.isArray()) return false;
  for (const Node& item : n.items())
    if (!item.isNumber()) return false;
  return true;
}

bool near(const Node& a, const Node& b) {
  // The tolerance is inclusive and absolute, not scaled to the size of the numbers.
  if (a.isNumber() && b.isNumber()) return std::fabs(a.asNumber() - b.asNumber()) <= Comparison::kNearTolerance;
  // Lists of different length are never near. Otherwise each pair is compared by itself, so [1, 2]
  // is near [1.0005, 2] but not [1.01, 2].
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!near(a[i], b[i])) return false;
  return true;
}

}  // namespace

bool Comparison::read(ScriptArgs& args, size_t i) {
  // The operator has to be a word of its own: "==3" matches no entry and is refused.
  const std::string& word = args.word(i);
  bool known = false;
  for (auto& [name, o] : kOps)
    if (word == name) {
      op = o;
      known = true;
    }
  if (!known) return args.fail("expected ==, !=, ~=, < or >, not '" + word + "'");
  if (!args.value(i + 1, value)) return false;
  if ((op == Op::Less || op == Op::Greater) && !value.isNumber())
    return args.fail(word + " compares numbers; " + toJson(value) + " is not one");
  if (op == Op::Near && !value.isNumber() && !isNumberList(value))
    return args.fail("~= compares numbers or lists of numbers; " + toJson(value) + " is neither");
  // Built last, from the value as parsed. check() takes the first character of it as the
  // operator's name for < and >.
  text = word + " " + toJson(value);
  return true;
}

Outcome Comparison::check(const Node& found, const std::string& what) const {
  std::string foundText = toJson(found);
  switch (op) {
    case Op::Equal:
      return foundText == toJson(value) ? Outcome::holds() : Outcome::differs(foundText);
    case Op::NotEqual:
      return foundText != toJson(value) ? Outcome::holds() : Outcome::differs(foundText);
    case Op::Near:
      // Number must meet number and list must meet list; this also keeps near() from calling
      // asNumber on anything else.
      if (value.isNumber() ? !found.isNumber() : !isNumberList(found))
        return Outcome::error("~= compares numbers; " + what + " holds " + foundText);
      return near(found, value) ? Outcome::holds() : Outcome::differs(foundText);
    case Op::Less:
    case Op::Greater: {
      if (!found.isNumber())
        return Outcome::error(text.substr(0, 1) + " compares numbers; " + what + " holds " + foundText);
      // Both comparisons are strict, so equal numbers satisfy neither.
      bool holds = op == Op::Less ? found.asNumber() < value.asNumber() : found.asNumber() > value.asNumber();
      return holds ? Outcome::holds() : Outcome::differs(foundText);
    }
  }
  return Outcome::error("unknown comparison");
}

}  // namespace plat

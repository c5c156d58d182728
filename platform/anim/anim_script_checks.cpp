// For playthrough scripts:
//   expect animator PATH state [LAYER] == NAME     (layer 0 unless given)
//   expect animator PATH param NAME ==|!=|~=|<|> VALUE
//   expect animator PATH transition [LAYER]
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/runner/comparison.h"
#include "platform/runner/script_commands.h"

namespace plat {
namespace {

// The animator on PATH, or an outcome that says why there is none.
Animator* animatorAt(ScriptContext& ctx, const std::string& path, Outcome& why) {
  SceneObject* o = ctx.find(path);
  if (!o) {
    // The reason is handed back through the parameter, so a caller that gets null can return it as
    // the outcome of its check.
    why = Outcome::noObject(ctx.missing(path));
    return nullptr;
  }
  Animator* a = o->get<Animator>();
  if (!a) why = Outcome::error("'" + path + "' has no Animator");
  return a;
}

// Reads a parameter through the getter that fits its declared kind; triggers are read as booleans.
// The result is a null node when there is no controller or no parameter of that name, which the
// param check reports as an error rather than a mismatch.
Node parameterValue(const Animator& a, const std::string& name) {
  const AnimatorController* c = a.controller().get();
  if (c)
    for (const AnimParameter& p : c->parameters)
      if (p.name == name) {
        switch (p.kind) {
          case ParamKind::Float: return Node::number(a.getFloat(name));
          case ParamKind::Int: return Node::number(a.getInteger(name));
          case ParamKind::Bool:
          case ParamKind::Trigger: return Node::boolean(a.getBool(name));
        }
      }
  return Node::null();
}

// Turns the words of an expectation into a description and a closure to run later. Words are
// checked here, while the object and its animator are looked up on each run, so the path need not
// exist yet at parsing. An empty Check means that the words were not accepted.
Check parseAnimator(ScriptArgs& args) {
  const char* usage = "expect animator PATH state [LAYER] == NAME | param NAME OP VALUE | transition [LAYER]";
  if (!args.wantCount(2, SIZE_MAX, usage)) return {};
  std::string path = args.word(0), what = args.word(1);
  if (what == "state" || what == "transition") {
    double layer = 0;
    size_t next = 2;
    // The layer is optional, so the third word is taken as one unless it is a comparison sign.
    // "state 1 == Open" gives layer 1 with the comparison at word 3; "state == Open" gives layer 0
    // with it at word 2.
    if (args.count() > 2 && args.word(2) != "==" && args.word(2) != "!=") {
      if (!args.number(2, "the layer", layer)) return {};
      next = 3;
    }
    int l = static_cast<int>(layer);
    if (what == "transition") {
      // Words left over after the optional layer are refused. The comma operator reports the
      // usage, then yields the empty check.
      if (args.count() != next) return args.fail(std::string("usage: ") + usage), Check{};
      return {path + " in a transition on layer " + std::to_string(l), [path, l](ScriptContext& ctx) {
                Outcome why;
                Animator* a = animatorAt(ctx, path, why);
                if (!a) return why;
                return a->isInTransition(l) ? Outcome::holds() : Outcome::differs("no transition");
              }};
    }
    Comparison compare;
    if (!compare.read(args, next)) return {};
    return {path + " state on layer " + std::to_string(l) + " " + compare.text, [path, l, compare](ScriptContext& ctx) {
              Outcome why;
              Animator* a = animatorAt(ctx, path, why);
              if (!a) return why;
              return compare.check(Node::string(std::string(a->currentState(l).name)), "state");
            }};
  }
  if (what == "param") {
    Comparison compare;
    // Five words are needed at least: path, "param", name, sign and value. The comparison
    // therefore starts at word 3.
    if (!args.wantCount(5, SIZE_MAX, usage) || !compare.read(args, 3)) return {};
    std::string name = args.word(2);
    return {path + " " + name + " " + compare.text, [path, name, compare](ScriptContext& ctx) {
              Outcome why;
              Animator* a = animatorAt(ctx, path, why);
              if (!a) return why;
              Node value = parameterValue(*a, name);
              if (value.isNull()) return Outcome::error("the animator on '" + path + "' has no parameter '" + name + "'");
              return compare.check(value, name);
            }};
  }
  args.fail(std::string("usage: ") + usage);
  return {};
}

// The initializer runs during static initialisation and adds the parser under the word "animator";
// the constant exists only to trigger that.
const bool registered = [] {
  ScriptExpectations::add("animator", parseAnimator);
  return true;
}();

}  // namespace
}  // namespace plat

// activate, deactivate, teleport, move, call, set.
#include <algorithm>
#include <cstdint>

#include "platform/core/arg.h"
#include "platform/core/suggest.h"
#include "platform/runner/builtin_commands.h"
#include "platform/runner/component_member.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace plat::builtin {
namespace {

bool readVec3(ScriptArgs& args, size_t i, Vec3& out) {
  double x = 0, y = 0, z = 0;
  if (!args.number(i, "x", x) || !args.number(i + 1, "y", y) || !args.number(i + 2, "z", z)) return false;
  out = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  return true;
}

// Runs `act` on the object at `path` at once; a missing object is an error.
template <class Act>
ScriptStep onObject(std::string path, Act act) {
  return [path = std::move(path), act](ScriptContext& ctx) {
    SceneObject* object = ctx.find(path);
    if (!object) return StepResult::error(ctx.missing(path));
    act(*object);
    return StepResult::done();
  };
}

CommandParser activation(bool active) {
  return [active](ScriptArgs& args) -> ScriptStep {
    if (!args.wantCount(1, 1, active ? "activate PATH" : "deactivate PATH")) return {};
    return onObject(args.word(0), [active](SceneObject& o) { o.setActive(active); });
  };
}

ScriptStep parseTeleport(ScriptArgs& args) {
  Vec3 to;
  if (!args.wantCount(4, 4, "teleport PATH X Y Z") || !readVec3(args, 1, to)) return {};
  return onObject(args.word(0), [to](SceneObject& o) { o.transform().setPosition(to); });
}

ScriptStep parseMove(ScriptArgs& args) {
  constexpr const char* usage = "move PATH DX DY DZ [over SECONDS]";
  Vec3 delta;
  double over = 0;
  if (!args.wantCount(4, 6, usage) || !readVec3(args, 1, delta)) return {};
  if (args.count() > 4) {
    if (args.count() != 6 || args.word(4) != "over") {
      args.fail(std::string("usage: ") + usage);
      return {};
    }
    if (!args.number(5, "the seconds after 'over'", over)) return {};
  }
  if (over <= 0) return onObject(args.word(0), [delta](SceneObject& o) { o.transform().translate(delta, Space::World); });
  // Spread over the frames of `over`: one share before each frame.
  return [path = args.word(0), delta, over, shares = int64_t(0), done = int64_t(0)](ScriptContext& ctx) mutable {
    if (shares == 0) shares = std::max<int64_t>(1, ctx.framesFor(over));
    if (done == shares) return StepResult::done();
    SceneObject* object = ctx.find(path);
    if (!object) return StepResult::error(ctx.missing(path));
    float from = static_cast<float>(done) / static_cast<float>(shares);
    float to = static_cast<float>(++done) / static_cast<float>(shares);
    object->transform().translate(delta * (to - from), Space::World);
    return StepResult::nextFrame();
  };
}

// The argument of `call`, read for the kind the operation takes. Object
// arguments are paths, found when the call runs.
bool readCallArg(ScriptArgs& args, const std::string& kind, Arg& out, std::string& objectPath) {
  const std::string& word = args.word(2);
  double number = 0;
  if (kind == "int") {
    if (!args.number(2, "the argument", number)) return false;
    if (number != static_cast<int>(number)) return args.fail("the argument is a whole number, not " + word);
    out = Arg(static_cast<int>(number));
  } else if (kind == "float") {
    if (!args.number(2, "the argument", number)) return false;
    out = Arg(static_cast<float>(number));
  } else if (kind == "bool") {
    if (word != "true" && word != "false") return args.fail("the argument is true or false, not " + word);
    out = Arg(word == "true");
  } else if (kind == "text") {
    out = Arg(args.count() == 3 ? word : args.rest(2));
  } else {
    objectPath = word;
  }
  return true;
}

ScriptStep parseCall(ScriptArgs& args) {
  ComponentMember target;
  if (!args.wantCount(2, SIZE_MAX, "call PATH Component.operation [ARGUMENT]") || !readComponentMember(args, 1, target))
    return {};
  const OpInfo* op = target.type->op(target.member);
  bool sequence = !op && target.type->sequence(target.member);
  if (!op && !sequence) {
    args.fail(std::string(target.type->name()) + " has no operation '" + target.member + "'" +
              suggestionText(target.member, target.type->opNames()));
    return {};
  }
  std::string kind = op ? op->argKind : "";
  Arg arg;
  std::string objectPath;
  if (kind.empty() && args.count() > 2) {
    args.fail(target.text + " takes no argument");
    return {};
  }
  if (!kind.empty() && args.count() == 2) {
    args.fail(target.text + " takes an argument (" + kind + ")");
    return {};
  }
  if (!kind.empty() && !readCallArg(args, kind, arg, objectPath)) return {};
  return [path = args.word(0), target, sequence, arg, objectPath](ScriptContext& ctx) {
    Outcome problem;
    Component* c = componentAt(ctx, path, *target.type, problem);
    if (!c) return StepResult::error(problem.text);
    if (sequence) {
      c->startSequence(target.member);
      return StepResult::done();
    }
    Arg given = arg;
    if (!objectPath.empty()) {
      SceneObject* o = ctx.find(objectPath);
      if (!o) return StepResult::error(ctx.missing(objectPath));
      given = Arg(Ref<SceneObject>(o));
    }
    c->invoke(target.member, given);
    return StepResult::done();
  };
}

// Field values set by a script: references are paths, found at once.
class ScriptReadContext : public ReadContext {
 public:
  explicit ScriptReadContext(ScriptContext& ctx) : ctx_(ctx) {}
  const std::string& problem() const { return problem_; }

  void error(const Node&, const std::string& message) override {
    if (problem_.empty()) problem_ = message;
  }
  void deferReference(const Node& at, std::string wanted, std::function<bool(SceneObject*)> assign) override {
    const Node* path = at.isObject() ? at.find("path") : &at;
    SceneObject* target = nullptr;
    if (path && path->isString()) {
      target = ctx_.find(path->asString());
      if (!target) return error(at, ctx_.missing(path->asString()));
    } else if (!at.isNull()) {
      return error(at, "a reference is a path (\"Root/Child\") or null, not " + toJson(at));
    }
    if (!assign(target) && target) error(at, "'" + target->path() + "' does not have " + wanted);
  }

 private:
  ScriptContext& ctx_;
  std::string problem_;
};

ScriptStep parseSet(ScriptArgs& args) {
  ComponentMember target;
  const FieldInfo* field = nullptr;
  Node value;
  if (!args.wantCount(3, SIZE_MAX, "set PATH Component.field VALUE") || !readComponentField(args, 1, target, field) ||
      !args.value(2, value))
    return {};
  return [path = args.word(0), target, field, value](ScriptContext& ctx) {
    Outcome problem;
    Component* c = componentAt(ctx, path, *target.type, problem);
    if (!c) return StepResult::error(problem.text);
    ScriptReadContext reading(ctx);
    field->read(c, value, reading);
    if (!reading.problem().empty()) return StepResult::error(target.text + ": " + reading.problem());
    return StepResult::done();
  };
}

}  // namespace

void addObjectCommands(CommandTable& table) {
  table["activate"] = activation(true);
  table["deactivate"] = activation(false);
  table["teleport"] = parseTeleport;
  table["move"] = parseMove;
  table["call"] = parseCall;
  table["set"] = parseSet;
}

}  // namespace plat::builtin

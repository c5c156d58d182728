// call PATH Component.operation [ARGUMENT], set PATH Component.field VALUE.
#include <climits>
#include <cmath>

#include "platform/core/arg.h"
#include "platform/core/suggest.h"
#include "platform/runner/builtin_commands.h"
#include "platform/runner/component_member.h"
#include "platform/scene/component.h"

namespace plat::builtin {
namespace {

// The argument of `call`, read for the kind the operation takes. Object
// arguments are paths, found when the call runs.
bool readCallArg(ScriptArgs& args, const std::string& kind, Arg& out, std::string& objectPath) {
  // Every branch reads from word 2 on: word 0 is the object's path and word 1 the
  // Component.operation.
  const std::string& word = args.word(2);
  double number = 0;
  if (kind == "int") {
    if (!args.number(2, "the argument", number)) return false;
    // Tested before the cast, since converting a double outside the range of int is undefined. 2.5
    // fails because its floor is 2, and 3000000000 fails because it is above INT_MAX.
    if (number != std::floor(number) || number < INT_MIN || number > INT_MAX)
      return args.fail("the argument is a whole number, not " + word);
    out = Arg(static_cast<int>(number));
  } else if (kind == "float") {
    if (!args.number(2, "the argument", number)) return false;
    out = Arg(static_cast<float>(number));
  } else if (kind == "bool") {
    if (word != "true" && word != "false") return args.fail("the argument is true or false, not " + word);
    out = Arg(word == "true");
  } else if (kind == "text") {
    // With a count of 3 the text is the single word 2; longer lines hand everything from word 2 on
    // to rest().
    out = Arg(args.count() == 3 ? word : args.rest(2));
  } else {
    // Any other kind lands here and is treated as an object. `out` keeps its default, and the
    // non-empty path is what later tells the step to look an object up.
    objectPath = word;
  }
  return true;
}

// Checks all that can be known from the type alone while the script loads, so a misspelt operation
// or a badly formed argument fails before any step runs. An empty ScriptStep goes back after each
// failure.
ScriptStep parseCall(ScriptArgs& args) {
  ComponentMember target;
  if (!args.wantCount(2, SIZE_MAX, "call PATH Component.operation [ARGUMENT]") || !readComponentMember(args, 1, target))
    return {};
  const OpInfo* op = target.type->op(target.member);
  // An operation wins over a sequence of the same name, because sequences are asked only when no
  // operation is found.
  bool sequence = !op && target.type->sequence(target.member);
  if (!op && !sequence) {
    args.fail(std::string(target.type->name()) + " has no operation '" + target.member + "'" +
              suggestionText(target.member, target.type->opNames()));
    return {};
  }
  // A sequence has no OpInfo, so its kind stays empty and the next check refuses an argument for
  // it, as for an operation without one.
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
  // Everything is captured by value because the step runs after parsing is over; `target` still
  // points at the registered TypeInfo.
  return [path = args.word(0), target, sequence, arg, objectPath](ScriptContext& ctx) {
    Outcome problem;
    Component* c = componentAt(ctx, path, *target.type, problem);
    if (!c) return StepResult::error(problem.text);
    // The step is done once the sequence is started; a script that depends on its outcome has to
    // wait for it with a line of its own.
    if (sequence) {
      c->startSequence(target.member);
      return StepResult::done();
    }
    // The captured `arg` is const inside this lambda, so an object reference goes into a copy. It
    // is looked up anew on each run.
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

  // Keeps the first message, so a later one cannot hide what went wrong first.
  void error(const Node&, const std::string& message) override {
    if (problem_.empty()) problem_ = message;
  }
  void deferReference(const Node& at, std::string wanted, std::function<bool(SceneObject*)> assign) override {
    // A reference is written either as a plain string or as an object with a "path" entry. An
    // object lacking that entry gives a null `path` here and ends in the error below.
    const Node* path = at.isObject() ? at.find("path") : &at;
    SceneObject* target = nullptr;
    if (path && path->isString()) {
      target = ctx_.find(path->asString());
      if (!target) return error(at, ctx_.missing(path->asString()));
    } else if (!at.isNull()) {
      return error(at, "a reference is a path (\"Root/Child\") or null, not " + toJson(at));
    }
    // A null target is still passed to `assign`, which is how a script clears a reference; a
    // refusal is reported only when there was an object to refuse.
    if (!assign(target) && target) error(at, "'" + target->path() + "' does not have " + wanted);
  }

 private:
  ScriptContext& ctx_;
  std::string problem_;
};

// The field is checked at load, but whether VALUE suits it is found only when the step runs,
// because field->read needs the live component and references need the scene.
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
    // read() reports through `reading` rather than by a return value, so problem() has to be
    // looked at afterwards.
    field->read(c, value, reading);
    if (!reading.problem().empty()) return StepResult::error(target.text + ": " + reading.problem());
    return StepResult::done();
  };
}

}  // namespace

void addComponentCommands(CommandTable& table) {
  table["call"] = parseCall;
  table["set"] = parseSet;
}

}  // namespace plat::builtin

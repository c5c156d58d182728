// expect active|inactive|exists|missing PATH, expect field PATH Component.field OP VALUE.
#include "platform/core/contexts.h"
#include "platform/runner/builtin_commands.h"
#include "platform/runner/comparison.h"
#include "platform/runner/component_member.h"
#include "platform/scene/component.h"

namespace plat::builtin {
namespace {

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Explains why an object is inactive. If its own flag is on, the cause is the nearest ancestor
// whose flag is off: with Root/Car switched off, Root/Car/Wheel gives "inactive ('Root/Car' is
// inactive)".
std::string activityOf(const SceneObject& o) {
  if (o.activeInScene()) return "active";
  if (!o.activeSelf()) return "inactive";
  const SceneObject* p = o.parent();
  while (p && p->activeSelf()) p = p->parent();
  return p ? "inactive (" + quoted(p->path()) + " is inactive)" : "inactive";
}

// One parser for both words. The path is only stored while parsing and looked up when the check
// runs, so the object need not exist yet.
CheckParser activity(bool wantActive) {
  return [wantActive](ScriptArgs& args) -> Check {
    if (!args.wantCount(1, 1, wantActive ? "expect active PATH" : "expect inactive PATH")) return {};
    std::string path = args.word(0);
    return {quoted(path) + (wantActive ? " active" : " inactive"), [path, wantActive](ScriptContext& ctx) {
              SceneObject* o = ctx.find(path);
              // A missing object does not satisfy "expect inactive"; it has its own outcome.
              if (!o) return Outcome::noObject(ctx.missing(path));
              if (o->activeInScene() == wantActive) return Outcome::holds();
              return Outcome::differs(activityOf(*o));
            }};
  };
}

Check parseExists(ScriptArgs& args) {
  if (!args.wantCount(1, 1, "expect exists PATH")) return {};
  std::string path = args.word(0);
  return {"an object at " + quoted(path), [path](ScriptContext& ctx) {
            return ctx.find(path) ? Outcome::holds() : Outcome::differs(ctx.missing(path));
          }};
}

// Only absence holds: an inactive object that find() returns still fails, and the message gives
// its state.
Check parseMissing(ScriptArgs& args) {
  if (!args.wantCount(1, 1, "expect missing PATH")) return {};
  std::string path = args.word(0);
  return {"no object at " + quoted(path), [path](ScriptContext& ctx) {
            SceneObject* o = ctx.find(path);
            return o ? Outcome::differs("one (" + activityOf(*o) + ")") : Outcome::holds();
          }};
}

// The count is checked first, since the later reads use arguments 0 to 2 onwards. The component
// type and field are settled while parsing, but the component is fetched at each run, so no
// pointer to it is kept between runs.
Check parseField(ScriptArgs& args) {
  ComponentMember target;
  const FieldInfo* field = nullptr;
  Comparison compare;
  if (!args.wantCount(4, SIZE_MAX, "expect field PATH Component.field ==|!=|~=|<|> VALUE") ||
      !readComponentField(args, 1, target, field) || !compare.read(args, 2))
    return {};
  std::string path = args.word(0);
  return {quoted(path) + " " + target.text + " " + compare.text, [path, target, field, compare](ScriptContext& ctx) {
            Outcome problem;
            Component* c = componentAt(ctx, path, *target.type, problem);
            if (!c) return problem;
            PathWriteContext writing;
            // The field is written out as a node, the form the comparison works on.
            return compare.check(field->write(c, writing), target.text);
          }};
}

}  // namespace

void addObjectChecks(CheckTable& table) {
  table["active"] = activity(true);
  table["inactive"] = activity(false);
  table["exists"] = parseExists;
  table["missing"] = parseMissing;
  table["field"] = parseField;
}

}  // namespace plat::builtin

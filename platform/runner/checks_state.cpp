// expect timescale N, expect scene NAME, expect pref KEY OP VALUE,
// expect static Class.member OP VALUE.
#include <cmath>

#include "platform/core/suggest.h"
#include "platform/engine/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/runner/builtin_commands.h"
#include "platform/runner/comparison.h"
#include "platform/runner/script_statics.h"
#include "platform/scene/scene_manager.h"

namespace plat::builtin {
namespace {

Check parseTimescale(ScriptArgs& args) {
  double scale = 0;
  if (!args.wantCount(1, 1, "expect timescale SCALE") || !args.number(0, "the time scale", scale)) return {};
  return {"timescale " + args.word(0), [scale](ScriptContext& ctx) {
            float now = ctx.engine().timeScale();
            // The engine's scale is a float and the script's a double: 0.1 differs between them by
            // about 1.5e-9, so an exact comparison would fail.
            if (std::fabs(now - scale) <= 1e-6) return Outcome::holds();
            return Outcome::differs("timescale " + formatFloat(now));
          }};
}

Check parseScene(ScriptArgs& args) {
  if (!args.wantCount(1, 1, "expect scene NAME")) return {};
  std::string name = args.word(0);
  return {"scene '" + name + "'", [name](ScriptContext& ctx) {
            const std::string& now = ctx.engine().scenes().activeName();
            if (now == name) return Outcome::holds();
            return Outcome::differs(now.empty() ? std::string("no scene") : "scene '" + now + "'");
          }};
}

// A preference as a value; an absent key reads as 0, or "" when compared with a text.
Node prefValue(const std::string& key, const Node& comparedWith) {
  // The default follows the kind of the expected value, so an unset key compared with 0 or with ""
  // counts as equal.
  if (!Prefs::has(key)) return comparedWith.isString() ? Node::string("") : Node::number(0);
  // The fallback shows through only when the key holds another kind.
  if (Prefs::getInt(key, 0) == Prefs::getInt(key, 1)) return Node::number(Prefs::getInt(key));
  // The same test for floats: a stored 0.5 answers 0.5 to both calls, while a text gives 0 and
  // then 1 and falls through to the string read.
  if (Prefs::getFloat(key, 0) == Prefs::getFloat(key, 1)) return Node::number(Prefs::getFloat(key));
  return Node::string(Prefs::getString(key));
}

// The comparison is read before the check is built because its value also decides, in prefValue(),
// what an absent key reads as.
Check parsePref(ScriptArgs& args) {
  Comparison compare;
  if (!args.wantCount(3, SIZE_MAX, "expect pref KEY ==|!=|~=|<|> VALUE") || !compare.read(args, 1)) return {};
  std::string key = args.word(0);
  return {"pref " + key + " " + compare.text, [key, compare](ScriptContext&) {
            Outcome outcome = compare.check(prefValue(key, compare.value), "pref " + key);
            // Without this, a failed "expect pref coins == 3" on an unset key would look like a
            // stored 0. Has no effect on checks that hold.
            if (outcome.kind == Outcome::Kind::Differs && !Prefs::has(key)) outcome.text += " (not set)";
            return outcome;
          }};
}

// The name is looked up when the check runs, not while parsing, so a misspelt one passes the
// parser. It then ends as an error with a suggestion, distinct from a value that differs.
Check parseStatic(ScriptArgs& args) {
  Comparison compare;
  if (!args.wantCount(3, SIZE_MAX, "expect static Class.member ==|!=|~=|<|> VALUE") || !compare.read(args, 1))
    return {};
  std::string name = args.word(0);
  return {name + " " + compare.text, [name, compare](ScriptContext&) {
            const ScriptStatics::Reader* reader = ScriptStatics::find(name);
            if (!reader)
              return Outcome::error("no static is exposed as '" + name + "'" +
                                    suggestionText(name, ScriptStatics::names()));
            // The reader is called at each run, so the comparison sees the value of that moment.
            return compare.check((*reader)(), name);
          }};
}

}  // namespace

void addStateChecks(CheckTable& table) {
  table["timescale"] = parseTimescale;
  table["scene"] = parseScene;
  table["pref"] = parsePref;
  table["static"] = parseStatic;
}

}  // namespace plat::builtin

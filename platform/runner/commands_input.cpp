// key, axis.
#include "platform/core/suggest.h"
#include "platform/input/input_module.h"
#include "platform/runner/builtin_commands.h"

namespace plat::builtin {
namespace {

ScriptStep parseKey(ScriptArgs& args) {
  if (!args.wantCount(2, 2, "key down|up|tap KEY")) return {};
  const std::string& action = args.word(0);
  // The step tells the three actions apart by exclusion, so any other word has to be stopped here.
  if (action != "down" && action != "up" && action != "tap") {
    args.fail("key takes down, up or tap, not '" + action + "'");
    return {};
  }
  std::optional<Key> key = keyFromName(args.word(1));
  if (!key) {
    args.fail("unknown key '" + args.word(1) + "'" + suggestionText(args.word(1), keyNames()));
    return {};
  }
  // The key is resolved to its value while loading, so an unknown name never reaches the running
  // script.
  return [action, k = *key](ScriptContext& ctx) {
    InputModule& input = InputModule::ensure(ctx.engine());
    // A tap is two reports; the module shows them in two frames.
    if (action != "up") input.setKey(k, true);
    // "down" makes only the first report, "up" only this one, and "tap" both, press before
    // release.
    if (action != "down") input.setKey(k, false);
    return StepResult::done();
  };
}

ScriptStep parseAxis(ScriptArgs& args) {
  double value = 0;
  // The word count is tested first, so word 1 is read only when it exists.
  if (!args.wantCount(2, 2, "axis NAME VALUE") || !args.number(1, "the axis value", value)) return {};
  // Both ends are allowed: -1 and 1 pass, 1.01 does not.
  if (value < -1 || value > 1) {
    args.fail("an axis value lies in -1..1");
    return {};
  }
  return [name = args.word(0), value](ScriptContext& ctx) {
    InputModule::ensure(ctx.engine()).setVirtualAxis(name, static_cast<float>(value));
    return StepResult::done();
  };
}

}  // namespace

void addInputCommands(CommandTable& table) {
  table["key"] = parseKey;
  table["axis"] = parseAxis;
}

}  // namespace plat::builtin

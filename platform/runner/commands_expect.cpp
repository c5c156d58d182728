// expect EXPECTATION: tested once, when the line is reached.
#include "platform/runner/builtin_commands.h"

namespace plat::builtin {
namespace {

// The line is parsed once into a Check that the step keeps and tests against the scene as it then
// stands.
ScriptStep parseExpect(ScriptArgs& args) {
  Check check = readCheck(args);
  if (!check) return {};
  return [check](ScriptContext& ctx) {
    Outcome outcome = check.test(ctx);
    switch (outcome.kind) {
      case Outcome::Kind::Holds:
        ctx.trace("holds: " + check.expected);
        return StepResult::done();
      case Outcome::Kind::Differs: {
        std::string message = failureText(check, outcome);
        ctx.trace("fails: " + message);
        return StepResult::failed(message);
      }
      // Unlike `wait until`, a missing object is not tried again here. It ends as an error, as a
      // failed comparison does not: that one goes through StepResult::failed.
      case Outcome::Kind::NoObject:
      case Outcome::Kind::Error:
        break;
    }
    return StepResult::error(outcome.text);
  };
}

}  // namespace

void addExpectCommand(CommandTable& table) { table["expect"] = parseExpect; }

}  // namespace plat::builtin

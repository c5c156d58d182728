#pragma once
// The words a script line can begin with, and the kinds of expectation that
// `expect` and `wait until` can test. The engine's own are there from the
// start; other modules add theirs before a script is loaded:
//
//   plat::ScriptCommands::add("click", [](plat::ScriptArgs& args) -> plat::ScriptStep {
//     if (!args.wantCount(1, 1, "click PATH")) return {};
//     return [path = args.word(0)](plat::ScriptContext& ctx) {
//       plat::SceneObject* target = ctx.find(path);
//       if (!target) return plat::StepResult::error(ctx.missing(path));
//       ...
//       return plat::StepResult::done();
//     };
//   });
//
// A parser reads its words when the script is loaded, and returns the step
// that runs later; on a bad line it calls args.fail(...) and returns {}.
// Adding a name again replaces what it meant.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runner/script_args.h"
#include "platform/runner/script_context.h"

namespace plat {

// `args` holds the words after the command word.
using CommandParser = std::function<ScriptStep(ScriptArgs& args)>;
// `args` holds the words after the expectation's name (`expect active X`: X).
using CheckParser = std::function<Check(ScriptArgs& args)>;

class ScriptCommands {
 public:
  static void add(std::string name, CommandParser);
  static void remove(std::string_view name);
  static const CommandParser* find(std::string_view name);
  static std::vector<std::string> names();
};

class ScriptExpectations {
 public:
  static void add(std::string name, CheckParser);
  static void remove(std::string_view name);
  static const CheckParser* find(std::string_view name);
  static std::vector<std::string> names();
};

// Reads "<kind> <words...>" (the words after `expect`) through the table.
Check readCheck(ScriptArgs& args);
// The expectation as a failure message: "expected <expected>, found <found>".
std::string failureText(const Check&, const Outcome&);

}  // namespace plat

/*
 * Keeps one table of parsers for command words and one for expectation kinds, and reads an
 * expectation through the second. Each table fills itself with the engine's own entries on first
 * use, before the add, remove or find that asked for it goes ahead. Lookups return a pointer into
 * the table, not a copy, so it must not be kept past the removal of that name.
 */
#include "platform/runner/script_commands.h"

#include "platform/core/suggest.h"
#include "platform/runner/builtin_commands.h"

namespace plat {
namespace {

// The static is built on the first call, so an add() made during another file's static
// initialization still finds the built-in commands there and can replace one of them.
builtin::CommandTable& commands() {
  static builtin::CommandTable table = [] {
    builtin::CommandTable t;
    builtin::addTimeCommands(t);
    builtin::addInputCommands(t);
    builtin::addObjectCommands(t);
    builtin::addComponentCommands(t);
    builtin::addPrefCommands(t);
    builtin::addExpectCommand(t);
    return t;
  }();
  return table;
}

builtin::CheckTable& checks() {
  static builtin::CheckTable table = [] {
    builtin::CheckTable t;
    builtin::addObjectChecks(t);
    builtin::addStateChecks(t);
    builtin::addLogChecks(t);
    return t;
  }();
  return table;
}

template <class Table>
std::vector<std::string> keysOf(const Table& table) {
  std::vector<std::string> names;
  for (auto& [name, parser] : table) names.push_back(name);
  return names;
}

template <class Table>
void erase(Table& table, std::string_view name) {
  auto it = table.find(name);
  // Removing an unknown name does nothing; erasing end() would be undefined.
  if (it != table.end()) table.erase(it);
}

template <class Table>
const typename Table::mapped_type* lookUp(const Table& table, std::string_view name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

void ScriptCommands::add(std::string name, CommandParser parser) { commands()[std::move(name)] = std::move(parser); }
void ScriptCommands::remove(std::string_view name) { erase(commands(), name); }
const CommandParser* ScriptCommands::find(std::string_view name) { return lookUp(commands(), name); }
std::vector<std::string> ScriptCommands::names() { return keysOf(commands()); }

void ScriptExpectations::add(std::string name, CheckParser parser) { checks()[std::move(name)] = std::move(parser); }
void ScriptExpectations::remove(std::string_view name) { erase(checks(), name); }
const CheckParser* ScriptExpectations::find(std::string_view name) { return lookUp(checks(), name); }
std::vector<std::string> ScriptExpectations::names() { return keysOf(checks()); }

Check readCheck(ScriptArgs& args) {
  const std::string& kind = args.word(0);
  if (kind.empty()) {
    args.fail("expect what?" + suggestionText("", ScriptExpectations::names()));
    return {};
  }
  const CheckParser* parser = ScriptExpectations::find(kind);
  if (!parser) {
    args.fail("unknown expectation '" + kind + "'" + suggestionText(kind, ScriptExpectations::names()));
    return {};
  }
  // The slice shares its error with args, so a fail() on rest shows in args.failed() below. For
  // `active Root/Door` the parser gets Root/Door as its word 0.
  ScriptArgs rest = args.slice(1, args.count());
  Check check = (*parser)(rest);
  // A parser may return an empty check without saying why; the caller still needs a message to
  // report.
  if (!check && !args.failed()) args.fail("cannot read this expectation");
  // A check that was returned along with a failure is dropped, so a bad line never yields a test.
  return args.failed() ? Check{} : check;
}

std::string failureText(const Check& check, const Outcome& outcome) {
  return "expected " + check.expected + ", found " + outcome.text;
}

}  // namespace plat

// pref set int|float|string KEY VALUE.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/prefs/prefs.h"
#include "platform/runner/builtin_commands.h"

namespace plat::builtin {
namespace {

ScriptStep parsePref(ScriptArgs& args) {
  constexpr const char* usage = "pref set int|float|string KEY VALUE";
  // No upper limit yet, because a string value may run over several words; the number kinds narrow
  // it to exactly four below.
  if (!args.wantCount(4, SIZE_MAX, usage)) return {};
  const std::string& kind = args.word(1);
  if (args.word(0) != "set" || (kind != "int" && kind != "float" && kind != "string")) {
    args.fail(std::string("usage: ") + usage);
    return {};
  }
  std::string key = args.word(2);
  // Strings are dealt with before any number is read, so "pref set string KEY 12" stores the text
  // 12.
  if (kind == "string") {
    std::string text = args.count() == 4 ? args.word(3) : args.rest(3);
    return [key, text](ScriptContext&) {
      Prefs::setString(key, text);
      return StepResult::done();
    };
  }
  double number = 0;
  // Repeats the count check with a maximum of 4, so a number followed by further words is refused.
  if (!args.wantCount(4, 4, usage) || !args.number(3, "the value", number)) return {};
  if (kind == "float") {
    return [key, value = static_cast<float>(number)](ScriptContext&) {
      Prefs::setFloat(key, value);
      return StepResult::done();
    };
  }
  // Tested before the cast to int32_t, which is undefined out of range. 2147483647 passes, while
  // 2147483648 and 1.5 are refused.
  if (number != std::floor(number) || number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max()) {
    args.fail("an int preference is a whole number in 32 bits, not " + args.word(3));
    return {};
  }
  // The key and the converted value are copied into the step; the preference itself changes only
  // when the line is reached.
  return [key, value = static_cast<int32_t>(number)](ScriptContext&) {
    Prefs::setInt(key, value);
    return StepResult::done();
  };
}

}  // namespace

void addPrefCommands(CommandTable& table) { table["pref"] = parsePref; }

}  // namespace plat::builtin

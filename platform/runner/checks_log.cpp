// expect log [prefix] "LINE", expect nolog [prefix] "LINE": over every line
// in the log's memory.
#include <algorithm>

#include "platform/log/log.h"
#include "platform/runner/builtin_commands.h"

namespace plat::builtin {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The first stored line that matches, or "" (with `found` false).
bool firstMatch(const std::string& text, bool prefix, std::string& line) {
  const auto& lines = Log::lines();
  auto it = std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return prefix ? l.starts_with(text) : l == text; });
  if (it == lines.end()) return false;
  line = *it;
  return true;
}

// Builds the parser for both commands, which differ only in whether a match is wanted. The
// arguments are read once; the returned check searches the log when it runs, so lines written
// after parsing count too.
CheckParser logCheck(bool wantSeen) {
  return [wantSeen](ScriptArgs& args) -> Check {
    if (!args.wantCount(1, SIZE_MAX, wantSeen ? "expect log [prefix] \"LINE\"" : "expect nolog [prefix] \"LINE\""))
      return {};
    // "prefix" is a keyword only if something follows it; alone, it is the line to look for.
    bool prefix = args.word(0) == "prefix" && args.count() > 1;
    size_t from = prefix ? 1 : 0;
    // A single remaining argument is taken as a word, several through rest().
    std::string text = args.count() == from + 1 ? args.word(from) : args.rest(from);
    std::string expected =
        std::string(wantSeen ? "a" : "no") + " log line " + (prefix ? "starting " : "") + quoted(text);
    return {expected, [text, prefix, wantSeen](ScriptContext&) {
              std::string line;
              bool seen = firstMatch(text, prefix, line);
              if (seen == wantSeen) return Outcome::holds();
              // A match that was not wanted: show the offending line. Past this point a line was
              // wanted and none matched, so the last one is quoted as a hint.
              if (seen) return Outcome::differs(quoted(line));
              const auto& lines = Log::lines();
              return Outcome::differs(lines.empty() ? std::string("an empty log")
                                                    : "none (the last line is " + quoted(lines.back()) + ")");
            }};
  };
}

}  // namespace

void addLogChecks(CheckTable& table) {
  table["log"] = logCheck(true);
  table["nolog"] = logCheck(false);
}

}  // namespace plat::builtin

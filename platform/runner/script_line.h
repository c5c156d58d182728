#pragma once
// One line of a playthrough script split into words. Words are separated by
// spaces; a word in double quotes ("a whole line") may hold spaces, with \"
// and \\ inside it standing for " and \. A word that begins with # outside
// quotes starts a comment running to the end of the line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct ScriptWord {
  std::string text;           // without its quotes when it was quoted
  size_t begin = 0, end = 0;  // where it stands in the line, quotes included
};

struct ScriptLine {
  int number = 0;  // from 1
  std::string text;
  std::vector<ScriptWord> words;  // none for a blank or comment line
};

// False, with `error` set, when a quote is not closed.
bool splitScriptLine(std::string_view text, int number, ScriptLine& out, std::string& error);

}  // namespace plat

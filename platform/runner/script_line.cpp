/*
 * Splits a line from left to right: skips spaces, finds the end of the next word while minding
 * quotes and escapes, then stores its text and its offsets. The offsets let ScriptArgs::rest cut
 * the words out of the line as they were written.
 */
#include "platform/runner/script_line.h"

#include <algorithm>
#include <cctype>

namespace plat {
namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The text of a word that is one quoted string from end to end, unescaped.
bool unquoteWhole(std::string_view word, std::string& out) {
  if (word.size() < 2 || word.front() != '"') return false;
  std::string text;
  for (size_t i = 1; i < word.size(); ++i) {
    char c = word[i];
    if (c == '\\' && i + 1 < word.size()) {
      text += word[++i];
    } else if (c == '"') {
      if (i + 1 != word.size()) return false;  // closes before the end: "a"b
      out = std::move(text);
      return true;
    } else {
      text += c;
    }
  }
  return false;
}

}  // namespace

bool splitScriptLine(std::string_view text, int number, ScriptLine& out, std::string& error) {
  out = ScriptLine{number, std::string(text), {}};
  size_t i = 0;
  while (true) {
    while (i < text.size() && isSpace(text[i])) ++i;
    // A # is looked for only where a word would begin, so a#b stays one word.
    if (i == text.size() || text[i] == '#') return true;
    size_t begin = i;
    bool quoted = false;
    for (; i < text.size() && (quoted || !isSpace(text[i])); ++i) {
      // Steps over the escaped character, so that \" does not close the quote.
      if (quoted && text[i] == '\\')
        ++i;
      else if (text[i] == '"')
        quoted = !quoted;
    }
    if (quoted) {
      error = "the quote opened at column " + std::to_string(begin + 1) + " is not closed";
      return false;
    }
    i = std::min(i, text.size());
    std::string_view word = text.substr(begin, i - begin);
    ScriptWord w{std::string(word), begin, i};
    // When this returns false w.text keeps the raw word: "a"b stays as written, quotes included.
    unquoteWhole(word, w.text);
    out.words.push_back(std::move(w));
  }
}

}  // namespace plat

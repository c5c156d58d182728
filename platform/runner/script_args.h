#pragma once
// The words of a script line after its command word, as a command or an
// expectation reads them when the script is loaded. Each reading helper
// records the first problem and returns false; the parser then returns an
// empty step and the runner reports "script FILE:LINE: <problem>".
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/node.h"
#include "platform/runner/script_line.h"

namespace plat {

class ScriptArgs {
 public:
  // The words [first, line.words.size()) of `line`, which must outlive this.
  ScriptArgs(const ScriptLine& line, size_t first);

  size_t count() const { return last_ - first_; }
  const std::string& word(size_t i) const;  // "" past the end
  // The text from word i to the last word as written, quotes kept: for
  // values that hold spaces ([1, 2, 3]).
  std::string rest(size_t i) const;
  // Words [from, to) of these; problems are shared with this view.
  ScriptArgs slice(size_t from, size_t to) const;
  const ScriptLine& line() const { return *line_; }

  // Records `message` (the first one wins) and returns false.
  bool fail(std::string message);
  bool failed() const { return !error_->empty(); }
  const std::string& error() const { return *error_; }

  // Between min and max words, else fails with "usage: <usage>".
  bool wantCount(size_t min, size_t max, std::string_view usage);
  bool number(size_t i, std::string_view what, double& out);
  // rest(i) as JSON (plat::parseJson); words with no JSON punctuation
  // (Root/Door, hello there) are taken as a text.
  bool value(size_t i, Node& out);

 private:
  const ScriptLine* line_;
  size_t first_, last_;
  std::shared_ptr<std::string> error_;
};

// The whole of `text` as a finite number.
bool readNumber(std::string_view text, double& out);
// `text` as a script value, as ScriptArgs::value reads it. False with `error`.
bool parseScriptValue(std::string_view text, Node& out, std::string& error);

}  // namespace plat

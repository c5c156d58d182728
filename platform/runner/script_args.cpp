/*
 * Gives a parser a window of indices onto the words of one ScriptLine and turns those words into
 * numbers and Nodes. A slice copies the window but keeps the same line and the same error string,
 * so a problem noted through a slice is also seen by the view it was cut from. The reading helpers
 * report through fail(), which keeps the first message.
 */
#include "platform/runner/script_args.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/scene/file/scene_build.h"

namespace plat {

ScriptArgs::ScriptArgs(const ScriptLine& line, size_t first)
    : line_(&line),
      first_(std::min(first, line.words.size())),
      last_(line.words.size()),
      error_(std::make_shared<std::string>()) {}

const std::string& ScriptArgs::word(size_t i) const {
  static const std::string none;
  return i < count() ? line_->words[first_ + i].text : none;
}

std::string ScriptArgs::rest(size_t i) const {
  if (i >= count()) return {};
  const ScriptWord& from = line_->words[first_ + i];
  const ScriptWord& to = line_->words[last_ - 1];
  return line_->text.substr(from.begin, to.end - from.begin);
}

ScriptArgs ScriptArgs::slice(size_t from, size_t to) const {
  ScriptArgs out = *this;
  // Both ends are clamped so that last_ never falls below first_, because count() subtracts them
  // unsigned. On three words slice(1, 0) puts both ends at first_ + 1 and holds nothing.
  out.first_ = first_ + std::min(from, count());
  out.last_ = std::max(out.first_, first_ + std::min(to, count()));
  return out;
}

bool ScriptArgs::fail(std::string message) {
  // failed() goes by a non-empty text, so an empty message has to be replaced.
  if (error_->empty()) *error_ = message.empty() ? "cannot read this line" : std::move(message);
  return false;
}

bool ScriptArgs::wantCount(size_t min, size_t max, std::string_view usage) {
  if (count() >= min && count() <= max) return true;
  return fail("usage: " + std::string(usage));
}

bool ScriptArgs::number(size_t i, std::string_view what, double& out) {
  const std::string& w = word(i);
  // A quoted empty word ("") counts as missing too, as word() gives the same text past the end.
  if (w.empty()) return fail("missing " + std::string(what));
  if (!readNumber(w, out)) return fail(std::string(what) + " must be a number, not '" + w + "'");
  return true;
}

bool ScriptArgs::value(size_t i, Node& out) {
  if (i >= count()) return fail("missing value");
  std::string error;
  if (parseScriptValue(rest(i), out, error)) return true;
  return fail(error);
}

bool readNumber(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it cannot use: 12px leaves ptr before end and is
  // refused. It does accept inf and nan, hence isfinite; out may have been written even when this
  // is false.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parseScriptValue(std::string_view text, Node& out, std::string& error) {
  std::vector<LoadIssue> issues;
  if (parseJson(text, "value", out, issues)) return true;
  // Only text without these characters falls back to a string, so a broken list such as [1, 2 is
  // reported instead of passing as a text.
  if (!text.empty() && text.find_first_of("[]{}\":,") == std::string_view::npos) {
    out = Node::string(std::string(text));
    return true;
  }
  error = "cannot read the value " + std::string(text);
  if (!issues.empty()) error += ": " + issues.front().message;
  return false;
}

}  // namespace plat

/*
 * Reads typed values out of parsed JSON content and records each problem with its file, line and
 * place. Callers parse the file, check an object's keys, then fetch values by key. A failed fetch
 * leaves the caller's variable as it was, so reading can go on and gather further problems.
 */
#include "platform/anim/content_reader.h"

#include <cmath>

#include "platform/core/suggest.h"
#include "platform/log/log.h"
#include "platform/scene/file/issue_list.h"
#include "platform/scene/file/scene_build.h"

namespace plat {

// The count on entry lets this reader's own problems be told from those already in the caller's
// list.
ContentReader::ContentReader(std::string file, std::vector<LoadIssue>& issues)
    : file_(std::move(file)), issues_(issues), issuesAtStart_(issues.size()) {}

bool ContentReader::parse(Node& out) { return parseJsonFile(file_, out, issues_); }

void ContentReader::problem(const Node& at, std::string_view where, std::string message) {
  LoadIssue issue;
  issue.file = file_;
  issue.line = at.line();
  issue.objectPath = std::string(where);
  issue.message = std::move(message);
  addIssue(issues_, std::move(issue));
}

bool ContentReader::object(const Node& n, std::string_view where, std::initializer_list<std::string_view> allowed) {
  if (!n.isObject()) {
    problem(n, where, "expected an object {...}, found " + std::string(Node::kindName(n.kind())));
    return false;
  }
  std::vector<std::string> valid(allowed.begin(), allowed.end());
  for (const auto& [key, value] : n.members()) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == key;
    // An unknown key is reported but does not make object() fail, so the known keys can still be
    // read; a caller that wants a strict file must look at the issues as well.
    if (!known) problem(value, where, "unknown key '" + key + "'" + suggestionText(key, valid));
  }
  return true;
}

// Null covers both an absent list and a wrong type. An absent optional list adds no issue, but a
// wrong type does even when the list is optional.
const Node* ContentReader::list(const Node& object, std::string_view key, std::string_view where, bool required) {
  const Node* n = object.find(key);
  if (!n) {
    if (required) problem(object, where, "needs \"" + std::string(key) + "\": [...]");
    return nullptr;
  }
  if (!n->isArray()) {
    problem(*n, where, "\"" + std::string(key) + "\" is a list [...], found " + std::string(Node::kindName(n->kind())));
    return nullptr;
  }
  return n;
}

bool ContentReader::text(const Node& object, std::string_view key, std::string& out, std::string_view where,
                         bool required) {
  const Node* n = object.find(key);
  if (!n) {
    if (required) problem(object, where, "needs \"" + std::string(key) + "\" (a text)");
    // Absence counts as success for an optional key and leaves `out` untouched, so callers set the
    // default beforehand.
    return !required;
  }
  if (!n->isString()) {
    problem(*n, where, "\"" + std::string(key) + "\" is a text, found " + std::string(Node::kindName(n->kind())));
    return false;
  }
  out = n->asString();
  return true;
}

bool ContentReader::number(const Node& object, std::string_view key, float& out, std::string_view where,
                           bool required) {
  const Node* n = object.find(key);
  if (!n) {
    if (required) problem(object, where, "needs \"" + std::string(key) + "\" (a number)");
    return !required;
  }
  // Checked after narrowing to float: 1e39 is a finite double but beyond float's range of about
  // 3.4e38, so it is refused.
  if (!n->isNumber() || !std::isfinite(static_cast<float>(n->asNumber()))) {
    problem(*n, where, "\"" + std::string(key) + "\" is a number, found " + toJson(*n));
    return false;
  }
  out = static_cast<float>(n->asNumber());
  return true;
}

bool ContentReader::boolean(const Node& object, std::string_view key, bool& out, std::string_view where) {
  const Node* n = object.find(key);
  if (!n) return true;
  if (!n->isBool()) {
    problem(*n, where, "\"" + std::string(key) + "\" is true or false, found " + toJson(*n));
    return false;
  }
  out = n->asBool();
  return true;
}

std::string placeName(std::string_view kind, std::string_view name) {
  return std::string(kind) + " '" + std::string(name) + "'";
}

void logIssues(const std::vector<LoadIssue>& issues) {
  for (const LoadIssue& i : issues) Log::engine(i.text());
}

}  // namespace plat

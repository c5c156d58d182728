/*
 * Points the object references that fields left waiting at their targets, after the build's
 * objects exist. resolveReferences takes the waiting entries in order, findTarget picks a reader
 * by the JSON kind of the value, and the reader looks the object up among the ids or roots of the
 * reference's own file scope. A reader that fails has already reported an issue at the offending
 * node, so its caller only passes the Problem on. An "index" is only checked for its form here;
 * the entry's assign call gets the object alone.
 */
#include "platform/scene/file/reference_resolve.h"

#include <charconv>
#include <cmath>

#include "platform/core/suggest.h"
#include "platform/scene/file/build.h"
#include "platform/scene/file/object_path.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace plat {
namespace {

// A target found, or none named (null), or a problem reported.
enum class Found { Target, None, Problem };

Found byId(Build& b, const FileScope& scope, const Node& at, double id, SceneObject*& out) {
  // The range test must come before the casts below, because converting a double beyond the int
  // range is undefined. 0 and 12.5 are refused, and so is NaN, which never equals its own floor.
  if (id < 1 || id > 2147483647.0 || id != std::floor(id)) {
    b.issue(&at, "an object id is a whole number above 0");
    return Found::Problem;
  }
  auto it = scope.ids.find(static_cast<int>(id));
  // An id that is listed but whose object is gone counts as a missing id.
  out = it == scope.ids.end() ? nullptr : it->second.get();
  if (!out) {
    b.issue(&at, "no object with id " + std::to_string(static_cast<int>(id)) + " in " + scope.file);
    return Found::Problem;
  }
  return Found::Target;
}

// "Root/Child" from a root of the file, or "#3/Canvas/Score" below object 3.
Found byPath(Build& b, const FileScope& scope, const Node& at, std::string_view path, SceneObject*& out) {
  // "Root/Child/Leaf" splits into head "Root" and rest "Child/Leaf". Without a slash the whole
  // text is the head and the rest is empty.
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  SceneObject* start = nullptr;
  if (!head.empty() && head.front() == '#') {
    int id = 0;
    auto [end, err] = std::from_chars(head.data() + 1, head.data() + head.size(), id);
    // The number must fill the whole head: "#3x" stops early, "#" alone has no digits, and a
    // number too large for an int gives an error. "#-3" does parse, and byId then refuses it.
    if (err != std::errc() || end != head.data() + head.size()) {
      b.issue(&at, "a path starting with '#' starts with an object id, as in \"#3/Canvas\"");
      return Found::Problem;
    }
    if (byId(b, scope, at, id, start) != Found::Target) return Found::Problem;
  } else {
    std::vector<std::string> rootNames;
    for (const auto& [name, object] : scope.roots) {
      // With several roots of one name the first that still exists wins. The names passed on the
      // way serve the suggestion, which is needed only when the loop found nothing and so saw them
      // all.
      if (name == head && object) {
        start = object.get();
        break;
      }
      rootNames.push_back(name);
    }
    if (!start) {
      b.issue(&at, "no root object '" + std::string(head) + "' in " + scope.file + suggestionText(head, rootNames));
      return Found::Problem;
    }
  }
  out = walkPath(b, *start, rest, at);
  return out ? Found::Target : Found::Problem;
}

bool isIndex(const Node& n) {
  // Accepts 0, 1 and 999999; refuses -1, 1.5 and 1000000.
  return n.isNumber() && n.asNumber() >= 0 && n.asNumber() < 1e6 && n.asNumber() == std::floor(n.asNumber());
}

Found byRecord(Build& b, const FileScope& scope, const Node& at, SceneObject*& out) {
  const Node* id = nullptr;
  const Node* path = nullptr;
  for (const auto& [key, value] : at.members()) {
    if (key == "id") id = &value;
    else if (key == "path") path = &value;
    else if (key == "index") {
      if (!isIndex(value)) {
        b.issue(&value, "an index is a whole number from 0");
        return Found::Problem;
      }
    } else {
      b.issue(&value, "unknown key '" + key + "' in a reference" + suggestionText(key, {"id", "path", "index"}));
      return Found::Problem;
    }
  }
  // The two tests are equal when both keys are there or both are absent, so {"index": 1} and
  // {"id": 3, "path": "A"} are both refused.
  if ((id != nullptr) == (path != nullptr)) {
    b.issue(&at, "a reference record names its target by either \"id\" or \"path\"");
    return Found::Problem;
  }
  // The value's own node is handed on, so an issue points at the id or path and not at the whole
  // record.
  if (id && id->isNumber()) return byId(b, scope, *id, id->asNumber(), out);
  if (path && path->isString()) return byPath(b, scope, *path, path->asString(), out);
  // Reached when the one key given holds the wrong kind of value, such as {"id": "12"}.
  b.issue(id ? id : path, id ? "an id is a whole number above 0" : "a path is a text such as \"Root/Child\"");
  return Found::Problem;
}

Found findTarget(Build& b, const FileScope& scope, const Node& at, SceneObject*& out) {
  out = nullptr;
  switch (at.kind()) {
    case Node::Kind::Null: return Found::None;
    case Node::Kind::Number: return byId(b, scope, at, at.asNumber(), out);
    case Node::Kind::String: return byPath(b, scope, at, at.asString(), out);
    case Node::Kind::Object: return byRecord(b, scope, at, out);
    default:
      b.issue(&at, "expected a reference: an object id, a path such as \"Root/Child\", {\"id\": N, \"index\": K} or null");
      return Found::Problem;
  }
}

std::string indexNote(const Node& at) {
  const Node* index = at.isObject() ? at.find("index") : nullptr;
  // Index 0 is what a reference without an index means, so the message leaves it out.
  if (!index || index->asNumber() == 0) return "";
  return " at index " + toJson(*index);
}

}  // namespace

void resolveReferences(Build& b) {
  for (DeferredReference& r : b.references) {
    if (b.halted()) break;
    if (!r.component || !r.object) continue;  // removed while loading
    // Starts from an empty place, so nothing set for the previous reference carries over to this
    // one.
    b.here = ReadPlace{};
    b.here.scope = r.scope;
    b.here.object = r.object.get();
    b.here.id = r.id;
    b.here.field = r.field;
    SceneObject* target = nullptr;
    const Found found = findTarget(b, *r.scope, r.at, target);
    // A null reference is not a problem: it goes on to assign with target still nullptr.
    if (found == Found::Problem) continue;
    if (!r.assign(target))
      b.issue(&r.at, "'" + b.pathOf(*target) + "' lacks " + r.wanted + indexNote(r.at) + ", which this field needs");
  }
  // Also drops entries left over after a halt, so a second call finds nothing to do.
  b.references.clear();
}

}  // namespace plat

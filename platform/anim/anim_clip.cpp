/*
 * Reads animation clips from JSON content and samples their curves. loadAnimClip checks the head
 * of the file first, since keys and events are tested against the clip length, then reads curves
 * and events one by one. Problems inside these are collected and reading goes on, so one pass
 * reports as many as it can; the final result is true only if the reader stayed clean. The asset
 * loader wraps this, logging the issues and giving null on failure.
 */
#include "platform/anim/anim_clip.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/anim/content_reader.h"
#include "platform/core/suggest.h"

namespace plat {
namespace {

constexpr std::pair<std::string_view, AnimProperty> kPropertyNames[] = {
    {"localPosition.x", AnimProperty::PositionX},    {"localPosition.y", AnimProperty::PositionY},
    {"localPosition.z", AnimProperty::PositionZ},    {"localEulerAngles.x", AnimProperty::EulerX},
    {"localEulerAngles.y", AnimProperty::EulerY},    {"localEulerAngles.z", AnimProperty::EulerZ},
    {"localScale.x", AnimProperty::ScaleX},          {"localScale.y", AnimProperty::ScaleY},
    {"localScale.z", AnimProperty::ScaleZ},          {"active", AnimProperty::Active},
};

std::string defaultName(const std::string& file) {
  std::string name = std::filesystem::path(file).filename().string();
  // The longer suffix is tried first: "Lid.clip.json" becomes "Lid", where ".json" alone would
  // leave "Lid.clip". A name that consists only of the suffix is not cut down to nothing.
  for (std::string_view suffix : {".clip.json", ".json"})
    if (name.size() > suffix.size() && name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  return name;
}

bool readProperty(ContentReader& in, const Node& curve, const std::string& where, AnimProperty& out) {
  std::string name;
  if (!in.text(curve, "property", name, where, true)) return false;
  for (auto& [text, property] : kPropertyNames)
    if (text == name) {
      out = property;
      return true;
    }
  // The valid names are gathered only for the error text, so that it can suggest one for a
  // misspelled property.
  std::vector<std::string> valid;
  for (auto& [text, property] : kPropertyNames) valid.emplace_back(text);
  in.problem(*curve.find("property"), where, "unknown property '" + name + "'" + suggestionText(name, valid));
  return false;
}

// One key: [time, value], the value true/false for the active flag.
bool readKey(ContentReader& in, const Node& key, const std::string& where, bool flag, float length, AnimKey& out) {
  if (!key.isArray() || key.size() != 2 || !key[0].isNumber()) {
    in.problem(key, where, "a key is [time, value], found " + toJson(key));
    return false;
  }
  out.time = static_cast<float>(key[0].asNumber());
  const Node& value = key[1];
  // The value's type must fit the property: true or false for the active flag, stored as 1 or 0,
  // and a number for the others. A 1 given for the active flag is refused.
  if (flag && value.isBool()) {
    out.value = value.asBool() ? 1.0f : 0.0f;
  } else if (!flag && value.isNumber()) {
    out.value = static_cast<float>(value.asNumber());
  } else {
    in.problem(value, where, std::string(flag ? "an active key's value is true or false" : "a key's value is a number") +
                                 ", found " + toJson(value));
    return false;
  }
  // Both ends are allowed: in a clip of length 1, keys at 0 and at 1 are accepted.
  if (out.time < 0 || out.time > length) {
    in.problem(key, where, "key time " + formatFloat(out.time) + " is outside the clip (0.." + formatFloat(length) + ")");
    return false;
  }
  return true;
}

void readCurve(ContentReader& in, const Node& node, size_t index, float length, AnimClip& clip) {
  std::string where = "curve " + std::to_string(index + 1);
  if (!in.object(node, where, {"path", "property", "keys"})) return;
  AnimCurve curve;
  bool ok = in.text(node, "path", curve.path, where) && readProperty(in, node, where, curve.property);
  // Read before the test of ok, so that a missing key list is reported along with a bad path or
  // property.
  const Node* keys = in.list(node, "keys", where, true);
  if (!ok || !keys) return;
  if (keys->size() == 0) in.problem(*keys, where, "needs at least one key");
  for (const Node& k : keys->items()) {
    AnimKey key;
    // A bad key is skipped rather than ending the curve, so the keys after it are checked too.
    if (!readKey(in, k, where, curve.property == AnimProperty::Active, length, key)) continue;
    // The comparison is with the last accepted key. For times 0, 0.5, 0.3, 0.4 both 0.3 and 0.4
    // are refused, as neither is above 0.5. Equal times are refused as well, which keeps the
    // divisor in sample above 0.
    if (!curve.keys.empty() && key.time <= curve.keys.back().time) {
      in.problem(k, where, "keys must be in increasing time");
      continue;
    }
    curve.keys.push_back(key);
  }
  clip.curves.push_back(std::move(curve));
}

void readEvent(ContentReader& in, const Node& node, size_t index, float length, AnimClip& clip) {
  std::string where = "event " + std::to_string(index + 1);
  if (!in.object(node, where, {"time", "op", "arg"})) return;
  AnimEvent event;
  if (!in.number(node, "time", event.time, where, true) || !in.text(node, "op", event.op, where, true)) return;
  if (event.time < 0 || event.time > length) {
    in.problem(*node.find("time"), where, "time " + formatFloat(event.time) + " is outside the clip");
    return;
  }
  if (event.op.empty()) in.problem(*node.find("op"), where, "\"op\" is empty");
  // The argument is optional: when it is absent or null, event.arg keeps its default value.
  if (const Node* arg = node.find("arg")) {
    if (arg->isNumber()) event.arg = Arg(static_cast<float>(arg->asNumber()));
    else if (arg->isString()) event.arg = Arg(arg->asString());
    else if (arg->isBool()) event.arg = Arg(arg->asBool());
    else if (!arg->isNull()) in.problem(*arg, where, "\"arg\" is a number, a text or true/false");
  }
  clip.events.push_back(std::move(event));
}

}  // namespace

float AnimCurve::sample(float seconds) const {
  if (keys.empty()) return 0;
  // Finds the first key later than the given time, so a key exactly at that time counts as already
  // reached.
  auto after = std::upper_bound(keys.begin(), keys.end(), seconds,
                                [](float t, const AnimKey& k) { return t < k.time; });
  // Before the first key its value holds, and after the last key the last value holds. The active
  // flag takes the earlier key's value instead of blending.
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end() || property == AnimProperty::Active) return std::prev(after)->value;
  const AnimKey& a = *std::prev(after);
  const AnimKey& b = *after;
  // With keys [0, 0] and [1, -90], a time of 0.5 gives w = 0.5 and the value -45.
  float w = (seconds - a.time) / (b.time - a.time);
  return a.value + (b.value - a.value) * w;
}

bool loadAnimClip(const std::string& file, AnimClip& out, std::vector<LoadIssue>& issues) {
  ContentReader in(file, issues);
  Node root;
  if (!in.parse(root)) return false;
  // The reset drops whatever the caller's clip held. When loading fails later on, out may be left
  // partly filled, so use it only after a true result.
  out = AnimClip{};
  out.name = defaultName(file);
  if (!in.object(root, "", {"name", "length", "loop", "curves", "events"})) return false;
  in.text(root, "name", out.name, "");
  in.number(root, "length", out.length, "", true);
  in.boolean(root, "loop", out.loop, "");
  // Written as a negated comparison so that NaN is refused too.
  if (!(out.length > 0)) {
    in.problem(root.find("length") ? *root.find("length") : root, "", "\"length\" must be above 0");
    return false;
  }
  if (const Node* curves = in.list(root, "curves", "", false))
    for (size_t i = 0; i < curves->size(); ++i) readCurve(in, (*curves)[i], i, out.length, out);
  if (const Node* events = in.list(root, "events", "", false))
    for (size_t i = 0; i < events->size(); ++i) readEvent(in, (*events)[i], i, out.length, out);
  // Events may stand in any order in the file. The stable sort puts them in time order and keeps
  // the file's order for those at the same time.
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  return in.clean();
}

std::shared_ptr<const AnimClip> AssetLoader<AnimClip>::load(const std::string& path) {
  auto clip = std::make_shared<AnimClip>();
  std::vector<LoadIssue> issues;
  if (loadAnimClip(path, *clip, issues)) return clip;
  logIssues(issues);
  return nullptr;
}

}  // namespace plat

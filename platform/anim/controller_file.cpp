// Reading animator controller files (the format: docs/scene-format.md).
#include <filesystem>

#include "platform/anim/animator_controller.h"
#include "platform/anim/content_reader.h"
#include "platform/core/content.h"
#include "platform/core/suggest.h"

namespace plat {
namespace {

// Stands for every state in a transition's "from"; readState reports a state that takes it as its
// own name.
constexpr std::string_view kAnyState = "*";

// The spellings a file may use. readName also offers them as suggestions, so a new kind needs a
// row here and a case in readDefault.
constexpr std::pair<std::string_view, ParamKind> kKinds[] = {
    {"bool", ParamKind::Bool}, {"int", ParamKind::Int}, {"float", ParamKind::Float}, {"trigger", ParamKind::Trigger}};
constexpr std::pair<std::string_view, ConditionMode> kModes[] = {
    {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot}, {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less},       {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};

// Looks the text under `key` up in `table`. `out` changes only on a match; a missing or non-text
// member is reported by the `text` call, an unknown name here, with a suggestion. `valid` is
// complete only once the loop ends without a match, the one case that uses it.
template <class E, size_t N>
bool readName(ContentReader& in, const Node& object, std::string_view key, const std::string& where,
              const std::pair<std::string_view, E> (&table)[N], E& out) {
  std::string text;
  if (!in.text(object, key, text, where, true)) return false;
  std::vector<std::string> valid;
  for (auto& [name, value] : table) {
    if (name == text) {
      out = value;
      return true;
    }
    valid.emplace_back(name);
  }
  // The member exists at this point, because the required `text` call above succeeded.
  in.problem(*object.find(key), where, "unknown " + std::string(key) + " '" + text + "'" + suggestionText(text, valid));
  return false;
}

std::vector<std::string> stateNames(const AnimLayer& layer) {
  std::vector<std::string> out;
  for (const AnimState& s : layer.states) out.push_back(s.name);
  return out;
}

// Fills an AnimatorController from the parsed tree. Names become indices as they are met, so the
// order is fixed: parameters before layers, and within a layer states before the default and the
// transitions. A problem is reported and reading goes on, so one load can list several; the
// controller may then be partly filled, and the result of loadAnimatorController tells whether
// there were problems.
class ControllerReader {
 public:
  ControllerReader(ContentReader& in, AnimatorController& out) : in_(in), out_(out) {}

  void read(const Node& root) {
    if (!in_.object(root, "", {"parameters", "layers"})) return;
    if (const Node* list = in_.list(root, "parameters", "", false))
      for (const Node& p : list->items()) readParameter(p);
    const Node* layers = in_.list(root, "layers", "", true);
    if (!layers) return;
    if (layers->size() == 0) in_.problem(*layers, "", "needs at least one layer");
    for (size_t i = 0; i < layers->size(); ++i) readLayer((*layers)[i], i);
  }

 private:
  // A parameter without a readable name or kind is dropped. A duplicate name or an unfit default
  // is reported too, but the entry is still added.
  void readParameter(const Node& node) {
    std::string where = "parameter " + std::to_string(out_.parameters.size() + 1);
    if (!in_.object(node, where, {"name", "kind", "default"})) return;
    AnimParameter p;
    if (!in_.text(node, "name", p.name, where, true)) return;
    where = placeName("parameter", p.name);
    if (!readName(in_, node, "kind", where, kKinds, p.kind)) return;
    if (out_.findParameter(p.name) >= 0) in_.problem(node, where, "a parameter of that name is listed already");
    if (const Node* d = node.find("default")) readDefault(*d, where, p);
    out_.parameters.push_back(std::move(p));
  }

  // Needs `p.kind` to be read already. A default that does not fit the kind is reported and leaves
  // `p.defaultValue` as it was.
  void readDefault(const Node& d, const std::string& where, AnimParameter& p) {
    bool fits = false;
    switch (p.kind) {
      case ParamKind::Bool: fits = d.isBool(); break;
      // No value fits a trigger, so giving one a default leads straight to the report below.
      case ParamKind::Trigger: fits = false; break;
      case ParamKind::Float: fits = d.isNumber(); break;
      case ParamKind::Int:
        // Whole numbers with a magnitude up to 2147483647: 3.0 passes, 2.5 and 3000000000 do not.
        fits = d.isNumber() && d.asNumber() == std::floor(d.asNumber()) && std::fabs(d.asNumber()) <= 2147483647.0;
        break;
    }
    if (!fits) {
      in_.problem(d, where,
                  p.kind == ParamKind::Trigger
                      ? std::string("a trigger has no default (it starts cleared)")
                      : "\"default\" is not a value of " + std::string(paramKindName(p.kind)) + ": " + toJson(d));
      return;
    }
    // The kinds share one numeric field, so true is stored as 1 and false as 0.
    p.defaultValue = d.isBool() ? (d.asBool() ? 1 : 0) : d.asNumber();
  }

  void readLayer(const Node& node, size_t index) {
    AnimLayer layer;
    // Kept when the file gives no name; counting starts at 0, so the first layer is "Layer 0".
    layer.name = "Layer " + std::to_string(index);
    std::string where = "layer " + std::to_string(index);
    if (!in_.object(node, where, {"name", "default", "states", "transitions"})) {
      // An empty layer is still added, so that an index in `out_.layers` stays the index in the
      // file.
      out_.layers.push_back(std::move(layer));
      return;
    }
    in_.text(node, "name", layer.name, where);
    where = placeName("layer", layer.name);
    if (const Node* states = in_.list(node, "states", where, false))
      for (const Node& s : states->items()) readState(s, where, layer);
    // The first state is the default unless "default" names another; -1 marks a layer without
    // states.
    layer.defaultState = layer.states.empty() ? -1 : 0;
    std::string defaultName;
    // The `find` matters for an absent member: without it the empty `defaultName` could be looked
    // up and reported, instead of the first state staying the default.
    if (in_.text(node, "default", defaultName, where) && node.find("default")) {
      layer.defaultState = layer.findState(defaultName);
      if (layer.defaultState < 0)
        in_.problem(*node.find("default"), where,
                    "no state '" + defaultName + "'" + suggestionText(defaultName, stateNames(layer)));
    }
    if (const Node* transitions = in_.list(node, "transitions", where, false))
      for (const Node& t : transitions->items()) readTransition(t, where, layer);
    out_.layers.push_back(std::move(layer));
  }

  void readState(const Node& node, const std::string& layerWhere, AnimLayer& layer) {
    std::string where = layerWhere + ", state " + std::to_string(layer.states.size() + 1);
    if (!in_.object(node, where, {"name", "clip", "speed", "loop"})) return;
    AnimState s;
    if (!in_.text(node, "name", s.name, where, true)) return;
    where = layerWhere + ", " + placeName("state", s.name);
    if (s.name.empty() || s.name == kAnyState) in_.problem(node, where, "a state needs a name other than \"\" or \"*\"");
    if (layer.findState(s.name) >= 0) in_.problem(node, where, "a state of that name is in this layer already");
    std::string clip;
    if (in_.text(node, "clip", clip, where) && !clip.empty()) {
      std::error_code ec;
      // With an error code the check returns false instead of throwing, so a path that cannot be
      // examined is reported as not found as well.
      if (!std::filesystem::is_regular_file(Content::resolve(clip), ec))
        in_.problem(*node.find("clip"), where, "clip file '" + clip + "' not found");
      s.clip = Asset<AnimClip>(clip);
    }
    if (in_.number(node, "speed", s.speed, where) && s.speed < 0)
      in_.problem(*node.find("speed"), where, "\"speed\" must be 0 or more");
    bool loop = false;
    // Written only when the file has the member, so a state that says nothing about looping stays
    // distinct from one that says false.
    if (node.find("loop") && in_.boolean(node, "loop", loop, where)) s.loop = loop ? 1 : 0;
    layer.states.push_back(std::move(s));
  }

  // A state of the layer by the name under `key`; -1 (reported) when absent.
  int stateAt(const Node& node, std::string_view key, const std::string& where, const AnimLayer& layer,
              bool anyAllowed) {
    std::string name;
    // -2 means the name could not be resolved; readTransition drops a transition with such an end.
    if (!in_.text(node, key, name, where, true)) return -2;
    // Comes before the lookup, so "*" is not searched for as a state name. For "to", where it is
    // not allowed, it is looked up like other names.
    if (anyAllowed && name == kAnyState) return AnimTransition::kAnyState;
    int state = layer.findState(name);
    if (state < 0) {
      in_.problem(*node.find(key), where,
                  "no state '" + name + "' in this layer" + suggestionText(name, stateNames(layer)) +
                      (anyAllowed ? " (\"*\" is any state)" : ""));
      return -2;
    }
    return state;
  }

  void readTransition(const Node& node, const std::string& layerWhere, AnimLayer& layer) {
    std::string where = layerWhere + ", transition " + std::to_string(layer.transitions.size() + 1);
    if (!in_.object(node, where, {"from", "to", "conditions", "duration", "exitTime", "toSelf"})) return;
    AnimTransition t;
    // Both ends are resolved even if the first fails, so one load reports both.
    t.from = stateAt(node, "from", where, layer, true);
    t.to = stateAt(node, "to", where, layer, false);
    if (in_.number(node, "duration", t.duration, where) && t.duration < 0)
      in_.problem(*node.find("duration"), where, "\"duration\" must be 0 or more");
    if (node.find("exitTime") && in_.number(node, "exitTime", t.exitTime, where) && t.exitTime < 0)
      in_.problem(*node.find("exitTime"), where, "\"exitTime\" must be 0 or more");
    in_.boolean(node, "toSelf", t.toSelf, where);
    // LayerMachine::mayTake looks at `toSelf` only for any-state transitions; on others it would
    // do nothing.
    if (t.toSelf && t.from != AnimTransition::kAnyState)
      in_.problem(*node.find("toSelf"), where, "\"toSelf\" is for transitions from \"*\" (any state)");
    // The check after the loop counts what the file lists, not what readCondition accepted, so a
    // rejected condition does not also bring the message about missing conditions.
    const Node* conditions = in_.list(node, "conditions", where, false);
    if (conditions)
      for (const Node& c : conditions->items()) readCondition(c, where, t);
    // Without either it would be taken in every frame.
    if ((!conditions || conditions->size() == 0) && !t.hasExitTime())
      in_.problem(node, where, "a transition needs \"conditions\" or an \"exitTime\"");
    // An end that stateAt could not resolve is -2 and fails here. The test comes last so that the
    // other members have been checked by then.
    if (t.from >= -1 && t.to >= 0) layer.transitions.push_back(std::move(t));
  }

  // Adds one condition to `t`, or reports why not and leaves `t` unchanged.
  void readCondition(const Node& node, const std::string& where, AnimTransition& t) {
    if (!in_.object(node, where, {"parameter", "mode", "value"})) return;
    std::string name;
    AnimCondition c;
    if (!in_.text(node, "parameter", name, where, true) || !readName(in_, node, "mode", where, kModes, c.mode))
      return;
    // Kept as an index into the controller's parameters; LayerMachine uses the same index for the
    // running values.
    c.parameter = out_.findParameter(name);
    if (c.parameter < 0) {
      std::vector<std::string> names;
      for (const AnimParameter& p : out_.parameters) names.push_back(p.name);
      in_.problem(*node.find("parameter"), where, "no parameter '" + name + "'" + suggestionText(name, names));
      return;
    }
    ParamKind kind = out_.parameters[static_cast<size_t>(c.parameter)].kind;
    bool flagMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
    bool flagKind = kind == ParamKind::Bool || kind == ParamKind::Trigger;
    // The two must agree: "if" on an int is true against false, "greater" on a trigger false
    // against true, and both are reported.
    if (flagMode != flagKind) {
      in_.problem(*node.find("mode"), where,
                  "'" + name + "' is a " + std::string(paramKindName(kind)) +
                      (flagKind ? " parameter: use \"if\" or \"ifNot\""
                                : " parameter: use \"greater\", \"less\", \"equals\" or \"notEqual\""));
      return;
    }
    const Node* value = node.find("value");
    if (flagMode && value) in_.problem(*value, where, "\"if\" and \"ifNot\" take no \"value\"");
    if (!flagMode) {
      float threshold = 0;
      // This call checks that the value is there and is a number. The threshold is then taken from
      // the node itself, since a float would turn 16777217 into 16777216.
      if (!in_.number(node, "value", threshold, where, true)) return;
      c.threshold = value->asNumber();
    }
    t.conditions.push_back(c);
  }

  ContentReader& in_;
  AnimatorController& out_;
};

}  // namespace

// When parsing fails, `out` keeps its old content; after that it is replaced, even if problems
// follow. Success means that this load added no issue, so entries already in `issues`, say from
// another file, do not make it fail.
bool loadAnimatorController(const std::string& file, AnimatorController& out, std::vector<LoadIssue>& issues) {
  ContentReader in(file, issues);
  Node root;
  if (!in.parse(root)) return false;
  out = AnimatorController{};
  ControllerReader(in, out).read(root);
  return in.clean();
}

}  // namespace plat

#pragma once
// Animator controllers: content files that give an animator its parameters
// and, per layer, the states (each playing a clip) and the transitions
// between them. The format is in docs/scene-format.md.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/anim_clip.h"
#include "platform/core/asset.h"
#include "platform/scene/file/load_issue.h"

namespace plat {

enum class ParamKind { Bool, Int, Float, Trigger };
std::string_view paramKindName(ParamKind);

struct AnimParameter {
  std::string name;
  ParamKind kind = ParamKind::Bool;
  double defaultValue = 0;  // bools and triggers 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimCondition {
  int parameter = 0;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  double threshold = 0;  // for the comparisons
  bool holds(double value) const;
};

struct AnimTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state of the layer, or any state
  int to = 0;
  std::vector<AnimCondition> conditions;  // all must hold
  float duration = 0;                      // fixed seconds of cross-fade
  float exitTime = NAN;                    // normalised; NaN for none
  bool toSelf = false;                     // any-state transitions: may restart the state they lead to
  bool hasExitTime() const { return !std::isnan(exitTime); }
};

struct AnimState {
  std::string name;
  Asset<AnimClip> clip;  // may be empty: the state then lasts one second and moves nothing
  float speed = 1;
  int loop = -1;  // -1: as the clip says; 0 or 1 as set in the file
  const AnimClip* clipData() const { return clip.get(); }
  float length() const;
  bool loops() const;
};

struct AnimLayer {
  std::string name;
  std::vector<AnimState> states;
  int defaultState = 0;  // -1 when the layer has no states
  std::vector<AnimTransition> transitions;  // in file order
  int findState(std::string_view name) const;  // -1 when absent
};

struct AnimatorController {
  std::vector<AnimParameter> parameters;
  std::vector<AnimLayer> layers;
  int findParameter(std::string_view name) const;  // -1 when absent
};

// Reads a controller file (content-relative or absolute). False, with every
// problem in `issues`, when the file is missing or wrong; clips are checked
// to exist but read only when first played.
bool loadAnimatorController(const std::string& file, AnimatorController& out, std::vector<LoadIssue>& issues);

template <>
struct AssetLoader<AnimatorController> {
  static std::shared_ptr<const AnimatorController> load(const std::string& path);  // null (logged) when unusable
};

}  // namespace plat

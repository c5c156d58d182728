/*
 * Answers what playback asks of controller data: whether a condition holds, how long a state
 * lasts, whether it loops, and where a name sits in its list. Loading fills a fresh controller and
 * hands it out only on success; otherwise it logs the issues and returns null.
 */
#include "platform/anim/animator_controller.h"

#include "platform/anim/content_reader.h"

namespace plat {

std::string_view paramKindName(ParamKind k) {
  switch (k) {
    case ParamKind::Bool: return "bool";
    case ParamKind::Int: return "int";
    case ParamKind::Float: return "float";
    case ParamKind::Trigger: return "trigger";
  }
  return "?";
}

bool AnimCondition::holds(double value) const {
  switch (mode) {
    case ConditionMode::If: return value != 0;
    case ConditionMode::IfNot: return value == 0;
    case ConditionMode::Greater: return value > threshold;
    case ConditionMode::Less: return value < threshold;
    case ConditionMode::Equals: return value == threshold;
    case ConditionMode::NotEqual: return value != threshold;
  }
  return false;
}

float AnimState::length() const {
  const AnimClip* c = clipData();
  return c ? c->length : 1.0f;
}

bool AnimState::loops() const {
  // The state's own setting beats the clip's: 0 plays a looping clip once, 1 loops one that would
  // stop. At -1 a state without a clip does not loop.
  if (loop >= 0) return loop == 1;
  const AnimClip* c = clipData();
  return c && c->loop;
}

int AnimLayer::findState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const AnimatorController> AssetLoader<AnimatorController>::load(const std::string& path) {
  auto controller = std::make_shared<AnimatorController>();
  std::vector<LoadIssue> issues;
  if (loadAnimatorController(path, *controller, issues)) return controller;
  logIssues(issues);
  return nullptr;
}

}  // namespace plat

#pragma once
// The animator: plays the states of an animator controller on its object,
// driven by parameters that game code sets.
//
//   anim->setTrigger("open");            // latched until a transition takes it
//   anim->setFloat("forward", speed);
//   anim->play("Wave", 5);               // layer 5; -1: the first layer that has the state
//   anim->crossFade("Idle", 0.1f);       // a later request in the same frame wins
//
// Plays, cross-fades and transitions take effect in the frame's animation
// phase (AnimationModule), and clip events are called then, by name, on this
// object (SceneObject::sendMessage). A disabled animator, or one on an
// inactive object, stands still: parameters set meanwhile are kept and the
// last play or cross-fade asked for on each layer waits until it runs again.
// Unknown states and parameters are ignored with one engine log line per
// name and animator.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/avatar.h"
#include "platform/anim/layer_machine.h"
#include "platform/core/asset.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

namespace plat {

class Animator : public Component {
  PLAT_COMPONENT(Animator)

 public:
  const Asset<AnimatorController>& controller() const { return controller_; }
  // Starts over with the new controller's defaults.
  void setController(Asset<AnimatorController>);
  const Asset<Avatar>& avatarAsset() const { return avatar_; }
  const Avatar* avatar() const { return avatar_.get(); }
  // States, times and parameters carry over.
  void setAvatar(Asset<Avatar> a) { avatar_ = std::move(a); }

  // --- Parameters (reads of unknown names give false or 0) -------------------
  void setBool(std::string_view name, bool);
  bool getBool(std::string_view name) const;  // also whether a trigger is latched
  void setInteger(std::string_view name, int);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float);
  float getFloat(std::string_view name) const;
  // Latched until a transition that uses it is taken; setting it twice before counts once.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  // --- States ------------------------------------------------------------------
  // `normalizedTime` NaN: from the start, unless the state plays already
  // (then it goes on). Above 1: the end of a clip that does not loop, the
  // fractional part for one that does.
  void play(std::string_view state, int layer = -1, float normalizedTime = NAN);
  void crossFade(std::string_view state, float fixedSeconds, int layer = -1);
  bool hasState(std::string_view state, int layer = -1) const;

  struct StateInfo {
    std::string_view name;     // "" when none
    double normalizedTime = 0;  // whole loops done + the place in the current one
  };
  int layerCount() const;
  // During a cross-fade the state being left; nextState is the one entered.
  StateInfo currentState(int layer) const;
  StateInfo nextState(int layer) const;
  bool isInTransition(int layer) const;

  // One frame of animation (called by the AnimationModule).
  void advance(float seconds);

  void onCreate() override;
  void onDestroy() override;

 private:
  // The controller's layers and parameters, set up on first use and again
  // after the controller changes; false without a usable controller.
  bool ready() const;
  // -1 (reported) for an unknown name or another kind; a bool read may read a trigger.
  int parameterIndex(std::string_view name, ParamKind wanted, bool boolRead = false) const;
  int layerWithState(std::string_view state, int layer, int& stateIndex) const;
  void reportOnce(const std::string& key, const std::string& line) const;
  std::string label() const;

  Asset<AnimatorController> controller_;
  Asset<Avatar> avatar_;
  mutable const AnimatorController* built_ = nullptr;
  mutable std::vector<double> parameters_;
  mutable std::vector<LayerMachine> layers_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace plat

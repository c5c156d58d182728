#pragma once
// One layer of a running animator: the state it plays, the cross-fade under
// way (from a transition or a crossFade call), and the play or cross-fade
// asked for since the last frame (a later request replaces an earlier one).
//
// A frame of the layer: playback moves on; then the waiting request takes
// effect, or else (outside cross-fades) the first transition that may be
// taken is taken, any-state transitions first, then those of the current
// state, each in file order. A taken transition clears the triggers its
// conditions use.
#include <cmath>
#include <optional>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/clip_playback.h"
#include "platform/anim/pose.h"

namespace plat {

struct StatePlayback {
  int state = -1;  // -1: the layer has no states
  ClipPlayback clip;
};

struct LayerRequest {
  int state = 0;
  float normalizedTime = NAN;  // plays only; NaN: from the start unless the state plays already
  float fadeSeconds = -1;      // below 0: a play, else a cross-fade over that many seconds
};

class LayerMachine {
 public:
  explicit LayerMachine(const AnimLayer& layer);

  void request(const LayerRequest& r) { request_ = r; }
  // `parameters` holds the animator's values, by the controller's order.
  void update(float seconds, const AnimatorController&, std::vector<double>& parameters,
              std::vector<const AnimEvent*>& events);
  // Adds this layer's values over what earlier layers gave.
  void sampleInto(Pose& pose) const;

  const AnimLayer& layer() const { return *layer_; }
  const StatePlayback& current() const { return current_; }
  const StatePlayback* next() const { return next_ ? &*next_ : nullptr; }

 private:
  StatePlayback fresh(int state, float normalizedTime) const;
  void apply(const LayerRequest&);
  void fadeTo(int state, float seconds);
  void switchTo(StatePlayback p);
  void takeTransitions(double timeBefore, const AnimatorController&, std::vector<double>& parameters);
  bool mayTake(const AnimTransition&, double timeBefore, const std::vector<double>& parameters) const;

  const AnimLayer* layer_;
  StatePlayback current_;
  std::optional<StatePlayback> next_;  // the state being faded in
  // A state left without a cross-fade in this frame: its last pose is still
  // written, under the new state's, so a clip that ends ends in its end pose.
  std::optional<StatePlayback> left_;
  float fadeElapsed_ = 0, fadeSeconds_ = 0;
  std::optional<LayerRequest> request_;
};

}  // namespace plat

/*
 * Runs one animator layer frame by frame. `update` advances the playing state and the one fading
 * in, then lets a waiting request or a transition change them; both end in switchTo for a cut or
 * in `next_` for a fade. `sampleInto` turns the result into channel values and belongs after
 * `update`, because `left_` lasts only until the next one. The machine keeps a pointer to its
 * AnimLayer, which must outlive it.
 */
#include "platform/anim/layer_machine.h"

namespace plat {
namespace {

// Whether the playback passed the exit time between two normalised times. A
// looping state passes an exit time below 1 once in every loop; otherwise
// the exit time stays passed once reached.
bool passedExitTime(float exitTime, double before, double now, bool loops) {
  // Looping with exit time 0.75: going from 1.70 to 1.80 lifts the floor from 0 to 1 and counts,
  // going from 1.80 to 1.90 does not.
  if (!loops || exitTime >= 1) return now >= exitTime;
  return std::floor(now - exitTime) > std::floor(before - exitTime);
}

}  // namespace

// `fresh` reads `layer_`, so `layer_` must stay declared before `current_`.
LayerMachine::LayerMachine(const AnimLayer& layer) : layer_(&layer), current_(fresh(layer.defaultState, 0)) {}

StatePlayback LayerMachine::fresh(int state, float normalizedTime) const {
  StatePlayback p;
  p.state = state;
  if (state >= 0) {
    const AnimState& s = layer_->states[static_cast<size_t>(state)];
    p.clip.start(s.clipData(), s.length(), s.loops(), s.speed, normalizedTime);
  }
  return p;
}

void LayerMachine::update(float seconds, const AnimatorController& controller, std::vector<double>& parameters,
                          std::vector<const AnimEvent*>& events) {
  left_.reset();
  double timeBefore = current_.clip.normalizedTime();
  current_.clip.advance(seconds, events);
  if (next_) {
    double nextBefore = next_->clip.normalizedTime();
    next_->clip.advance(seconds, events);
    fadeElapsed_ += seconds;
    // The small margin lets a fade end on time when the summed frame times fall just short through
    // rounding.
    if (fadeElapsed_ >= fadeSeconds_ - 1e-6f) {
      current_ = *next_;
      next_.reset();
      // The state that faded in is now the current one, so exit times below must be compared with
      // its own earlier time.
      timeBefore = nextBefore;
    }
  }
  if (request_) {
    LayerRequest r = *request_;
    request_.reset();
    apply(r);
  } else if (!next_ && current_.state >= 0) {
    takeTransitions(timeBefore, controller, parameters);
  }
}

// A play without a time leaves a state that already plays alone, or, if that state is fading in,
// ends the fade at once without restarting it. Other plays cut to a fresh start.
void LayerMachine::apply(const LayerRequest& r) {
  if (r.fadeSeconds > 0) {
    fadeTo(r.state, r.fadeSeconds);
    return;
  }
  bool keepGoing = std::isnan(r.normalizedTime) && r.fadeSeconds < 0;
  if (keepGoing && next_ && next_->state == r.state) {
    current_ = *next_;
  } else if (!(keepGoing && !next_ && current_.state == r.state)) {
    switchTo(fresh(r.state, r.normalizedTime));
  }
  next_.reset();
}

void LayerMachine::switchTo(StatePlayback p) {
  left_ = std::move(current_);
  current_ = std::move(p);
}

// Starts a fade, or cuts when `seconds` is 0 or less. Interrupted 0.3 s into a 0.5 s fade, 0.6 >=
// 0.5 makes the entering state the outgoing side; the weaker side is dropped.
void LayerMachine::fadeTo(int state, float seconds) {
  if (seconds <= 0) {
    switchTo(fresh(state, 0));
    next_.reset();
    return;
  }
  // Interrupting a cross-fade: it goes on from whichever side weighs more now.
  if (next_ && fadeElapsed_ * 2 >= fadeSeconds_) current_ = *next_;
  next_ = fresh(state, 0);
  fadeElapsed_ = 0;
  fadeSeconds_ = seconds;
}

bool LayerMachine::mayTake(const AnimTransition& t, double timeBefore, const std::vector<double>& parameters) const {
  // Without this, an any-state transition would restart its target in each frame in which its
  // conditions hold.
  if (t.from == AnimTransition::kAnyState && t.to == current_.state && !t.toSelf) return false;
  if (t.hasExitTime() &&
      !passedExitTime(t.exitTime, timeBefore, current_.clip.normalizedTime(), current_.clip.loops()))
    return false;
  for (const AnimCondition& c : t.conditions)
    if (!c.holds(parameters[static_cast<size_t>(c.parameter)])) return false;
  return true;
}

void LayerMachine::takeTransitions(double timeBefore, const AnimatorController& controller,
                                   std::vector<double>& parameters) {
  for (int from : {AnimTransition::kAnyState, current_.state})
    for (const AnimTransition& t : layer_->transitions) {
      if (t.from != from || !mayTake(t, timeBefore, parameters)) continue;
      // Cleared in the shared values, so a layer updated later with them no longer sees the
      // trigger.
      for (const AnimCondition& c : t.conditions)
        if (controller.parameters[static_cast<size_t>(c.parameter)].kind == ParamKind::Trigger)
          parameters[static_cast<size_t>(c.parameter)] = 0;
      fadeTo(t.to, t.duration);
      return;
    }
}

void LayerMachine::sampleInto(Pose& pose) const {
  // Built apart from `pose`, so the fade mixes only this layer's states and not what earlier
  // layers gave.
  Pose mine;
  if (left_ && left_->clip.clip()) mine.sample(*left_->clip.clip(), left_->clip.seconds());
  if (const AnimClip* c = current_.clip.clip()) mine.sample(*c, current_.clip.seconds());
  if (next_ && next_->clip.clip()) {
    Pose entering;
    entering.sample(*next_->clip.clip(), next_->clip.seconds());
    mine.blendTowards(entering, fadeSeconds_ > 0 ? std::min(fadeElapsed_ / fadeSeconds_, 1.0f) : 1.0f);
  }
  pose.overlay(mine);
}

}  // namespace plat

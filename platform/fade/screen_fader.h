#pragma once
// The screen fader: a full-screen colour over the scene, with an alpha from
// 0 (scene visible) to 1 (covered). It starts covered, so a scene's first
// fadeOut reveals it.
//
// The game's names run the other way round from what they may suggest:
//   fadeIn(seconds)   covers the screen (alpha goes to 1)
//   fadeOut(seconds)  reveals the scene (alpha goes to 0)
//
// Requests queue and run one after another, each over its full time from
// whatever alpha the one before left. Fades run on real (unscaled) time, so a
// paused game (time scale 0) can still fade; they advance in the late step.
#include <deque>

#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

class ScreenFader : public Component {
  PLAT_COMPONENT(ScreenFader)
 public:
  Color color{0, 0, 0, 1};  // the fade colour; its alpha is not used

  float alpha() const { return alpha_; }
  // Jumps there (clamped to 0..1); the queue is kept.
  void setAlpha(float);

  void fadeIn(float seconds);   // covers
  void fadeOut(float seconds);  // reveals
  // Drops the running and the waiting requests; alpha stays where it is.
  void cancelFades();

  bool isFading() const { return !queue_.empty(); }
  // Requests not finished yet, the running one included.
  int queueLength() const { return static_cast<int>(queue_.size()); }

  void onLateFrame() override;

 private:
  struct Request {
    float target;
    float seconds;
    float elapsed = 0;
    float from = 0;  // set when it begins
    bool begun = false;
  };
  void request(float target, float seconds);
  // Runs the front requests for `seconds`; what a finished one leaves over
  // goes to the next.
  void advance(float seconds);

  float alpha_ = 1;
  std::deque<Request> queue_;
};

}  // namespace plat

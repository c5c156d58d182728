/*
 * Plays queued fades one at a time, moving alpha in a straight line to each target. fadeIn and
 * fadeOut both queue through request; advance does the work, called there with zero time and from
 * the late step with real time.
 */
#include "platform/fade/screen_fader.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace plat {

PLAT_REGISTER(ScreenFader, r) {
  r.field("color", &ScreenFader::color);
  r.property("alpha", &ScreenFader::alpha, &ScreenFader::setAlpha);
  r.op("FadeIn", &ScreenFader::fadeIn);
  r.op("FadeOut", &ScreenFader::fadeOut);
}

void ScreenFader::setAlpha(float a) { alpha_ = std::isnan(a) ? 0.0f : m::clamp01(a); }

void ScreenFader::fadeIn(float seconds) { request(1, seconds); }
void ScreenFader::fadeOut(float seconds) { request(0, seconds); }
void ScreenFader::cancelFades() { queue_.clear(); }

void ScreenFader::request(float target, float seconds) {
  queue_.push_back({target, std::isnan(seconds) ? 0.0f : std::max(0.0f, seconds)});
  // An instant request with nothing before it takes effect in the call.
  advance(0);
}

void ScreenFader::advance(float seconds) {
  while (!queue_.empty()) {
    Request& r = queue_.front();
    if (!r.begun) {
      r.begun = true;
      r.from = alpha_;
    }
    float left = r.seconds - r.elapsed;
    // Strictly less, so a zero-length request finishes below and never reaches the division. A 2 s
    // fade from 1 to 0 stands at 0.75 after 0.5 s.
    if (seconds < left) {
      r.elapsed += seconds;
      alpha_ = m::lerp(r.from, r.target, r.elapsed / r.seconds);
      return;
    }
    seconds -= left;
    alpha_ = r.target;
    queue_.pop_front();
  }
}

void ScreenFader::onLateFrame() { advance(Time::unscaledDelta()); }

}  // namespace plat

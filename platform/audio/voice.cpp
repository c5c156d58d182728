/*
 * Plays a clip by stepping a fractional position through its frames. run() either mixes into a
 * block or just moves the position, and both ways end in wrapOrEnd(), which keeps the position
 * inside the clip while it plays. start() never plays an empty clip, so the length is not zero
 * there.
 */
#include "platform/audio/voice.h"

#include <cmath>

namespace plat {

void Voice::start(const Asset<AudioClip>& clip) {
  clip_ = clip;
  position_ = 0;
  const AudioClip* c = clip_.get();
  playing_ = c && !c->empty();
}

void Voice::stop() {
  playing_ = false;
  position_ = 0;
}

double Voice::seconds() const {
  const AudioClip* c = clip();
  return c ? position_ / c->sampleRate() : 0.0;
}

void Voice::run(const MixBlock* block, double seconds, float pitch, bool loop, float gainFrom, float gainTo) {
  const AudioClip* c = clip();
  if (!c) return;
  if (block && (gainFrom != 0 || gainTo != 0)) {
    render(*block, *c, pitch, loop, gainFrom, gainTo);
    return;
  }
  position_ += seconds * c->sampleRate() * pitch;
  wrapOrEnd(c->frames(), loop);
}

void Voice::wrapOrEnd(int64_t frames, bool loop) {
  if (position_ < double(frames)) return;
  // The overshoot is kept so loops stay in time: position 10.5 in a clip of 10 frames goes on at
  // 0.5.
  if (loop) position_ = std::fmod(position_, double(frames));
  else stop();
}

void Voice::render(const MixBlock& block, const AudioClip& c, float pitch, bool loop, float gainFrom, float gainTo) {
  // A 22050 Hz clip in a 44100 Hz block at pitch 1 moves half a frame per output frame.
  const double step = double(c.sampleRate()) / block.sampleRate * pitch;
  const int64_t frames = c.frames();
  for (int i = 0; i < block.frames && playing_; ++i) {
    const float gain = gainFrom + (gainTo - gainFrom) * (float(i) / float(block.frames));
    // Linear between the two frames around the position.
    const auto f0 = static_cast<int64_t>(position_);
    const int64_t f1 = f0 + 1 < frames ? f0 + 1 : (loop ? 0 : f0);
    const auto t = static_cast<float>(position_ - double(f0));
    for (int side = 0; side < 2; ++side) {
      const float a = c.sample(f0, side), b = c.sample(f1, side);
      block.stereo[2 * i + side] += (a + (b - a) * t) * gain;
    }
    position_ += step;
    wrapOrEnd(frames, loop);
  }
}

}  // namespace plat

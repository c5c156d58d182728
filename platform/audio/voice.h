#pragma once
// One sound being played: a clip and the position in it. Sources and the
// sound manager own their voices; the mixer moves them on.
#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace plat {

// A block of output being mixed: `frames` stereo frames, left and right
// interleaved, at `sampleRate`.
struct MixBlock {
  float* stereo;
  int frames;
  int sampleRate;
};

class Voice {
 public:
  // From the clip's start. An empty clip ends at once.
  void start(const Asset<AudioClip>& clip);
  void stop();
  bool playing() const { return playing_; }
  double seconds() const;  // position in the clip; 0 when stopped
  const AudioClip* clip() const { return playing_ ? clip_.get() : nullptr; }

  // Moves on by `seconds` of output at `pitch` (1: as recorded), adding what
  // it plays into `block` when there is one, its gain going from `gainFrom`
  // to `gainTo` over the block. At the clip's end a looping voice wraps, any
  // other stops.
  void run(const MixBlock* block, double seconds, float pitch, bool loop, float gainFrom, float gainTo);

 private:
  void wrapOrEnd(int64_t frames, bool loop);
  void render(const MixBlock& block, const AudioClip& clip, float pitch, bool loop, float gainFrom, float gainTo);

  Asset<AudioClip> clip_;
  double position_ = 0;  // in frames of the clip
  bool playing_ = false;
};

}  // namespace plat

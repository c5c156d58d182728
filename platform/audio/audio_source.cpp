/*
 * Turns calls on a source into voices that the mixer moves on. Enabling the source registers it
 * with the engine's mixer, and disabling it stops all its voices before taking it out again. In
 * between, run() advances the clip and its one-shots, while countDownDelay() starts a delayed
 * clip. Both return early while `paused_` is set, so that one flag holds clip, one-shots and delay
 * together.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_module.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace plat {

PLAT_REGISTER(AudioSource, r) {
  r.field("clip", &AudioSource::clip);
  r.property("volume", &AudioSource::volume, &AudioSource::setVolume);
  r.property("pitch", &AudioSource::pitch, &AudioSource::setPitch);
  r.field("loop", &AudioSource::loop);
  r.field("playOnAwake", &AudioSource::playOnAwake);
  r.field("mute", &AudioSource::mute);
  r.op("play", &AudioSource::play);
  r.op("playDelayed", &AudioSource::playDelayed);
  r.op("pause", &AudioSource::pause);
  r.op("unPause", &AudioSource::unPause);
  r.op("stop", &AudioSource::stop);
}

// NaN is caught first: comparisons with it are false, so std::clamp would pass it on into the
// mixed samples.
static float clampOrZero(float v, float hi) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, hi); }

void AudioSource::setVolume(float v) { volume_ = clampOrZero(v, 1); }
void AudioSource::setPitch(float p) { pitch_ = clampOrZero(p, 3); }

bool AudioSource::refuse(const char* call) const {
  if (activeAndEnabled()) return false;
  Log::engine("audio: " + object().path() + ": AudioSource." + call + " ignored: the source is disabled or its object inactive");
  return true;
}

void AudioSource::play() {
  if (refuse("play")) return;
  paused_ = false;
  delayed_ = false;
  main_.start(clip);
}

void AudioSource::playDelayed(float seconds) {
  if (refuse("playDelayed")) return;
  paused_ = false;
  // The clip falls silent for the wait; `delayed_` keeps isPlaying() true meanwhile.
  main_.stop();
  delayed_ = true;
  delayLeft_ = std::isnan(seconds) ? 0.0 : std::max(0.0f, seconds);
}

void AudioSource::pause() {
  // An idle source does not become paused. Otherwise a later playOneShot(), which leaves the flag
  // alone, would add a sound that never moves on.
  if (main_.playing() || delayed_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

void AudioSource::stop() {
  main_.stop();
  oneShots_.clear();
  paused_ = false;
  delayed_ = false;
}

bool AudioSource::isPlaying() const { return !paused_ && (main_.playing() || delayed_); }

void AudioSource::playOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
  if (refuse("playOneShot")) return;
  OneShot shot{{}, clampOrZero(volumeScale, 1)};
  shot.voice.start(oneShot);
  if (shot.voice.playing()) oneShots_.push_back(std::move(shot));
}

void AudioSource::onEnable() {
  AudioModule::ensure(Engine::current()).addSource(*this);
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
  // of() rather than ensure(): going away must not create a mixer just to leave it.
  if (AudioModule* mixer = AudioModule::of(Engine::current())) mixer->removeSource(*this);
}

void AudioSource::run(const MixBlock* block, double seconds) {
  if (paused_) return;
  const float g = gain();
  main_.run(block, seconds, pitch_, loop, g, g);
  for (OneShot& shot : oneShots_) {
    const float shotGain = mute ? 0.0f : volume_ * shot.volumeScale;
    shot.voice.run(block, seconds, pitch_, false, shotGain, shotGain);
  }
  std::erase_if(oneShots_, [](const OneShot& s) { return !s.voice.playing(); });
}

void AudioSource::countDownDelay(double gameSeconds) {
  if (!delayed_ || paused_) return;
  // With 0.05 s to wait and frames of 0.02 s, 0.03 and 0.01 remain, and the third frame starts the
  // clip.
  delayLeft_ -= gameSeconds;
  // A small allowance, so a delay of whole frames ends on its frame.
  if (delayLeft_ > 1e-6) return;
  delayed_ = false;
  main_.start(clip);
}

}  // namespace plat

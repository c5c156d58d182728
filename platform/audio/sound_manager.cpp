/*
 * Keeps the music and effect voices and works out their gains from the volumes. Changing or
 * stopping music marks the old track as leaving and gives it a fade rate; run() then applies the
 * rate, plays the voices and drops what has finished. At most one track is not leaving, and
 * current() and music() rely on that.
 */
#include "platform/audio/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_module.h"
#include "platform/engine/engine.h"

namespace plat {
namespace {

float unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
float duration(float s) { return std::isnan(s) ? 0.0f : std::max(0.0f, s); }

}  // namespace

SoundManager& SoundManager::get() { return AudioModule::ensure(Engine::current()).sounds(); }

void SoundManager::setOverallVolume(float v) { overall_ = unit(v); }
void SoundManager::setMusicVolume(float v) { music_ = unit(v); }
void SoundManager::setEffectsVolume(float v) { effects_ = unit(v); }

SoundManager::Track* SoundManager::current() {
  for (Track& t : tracks_)
    if (!t.leaving) return &t;
  return nullptr;
}

const AudioClip* SoundManager::music() const {
  for (const Track& t : tracks_)
    if (!t.leaving) return t.voice.clip();
  return nullptr;
}

void SoundManager::fadeOut(Track& t, float fadeSeconds) {
  t.leaving = true;
  // The rate starts from the present level, so a track only half risen (0.5) fading over 2 s falls
  // by 0.25 per second. Minus infinity marks a cut, which the callers erase at once: in run(), an
  // elapsed time of 0 would turn it into NaN.
  t.fadePerSecond = fadeSeconds > 0 ? -t.level / fadeSeconds : -INFINITY;
}

void SoundManager::playMusic(const Asset<AudioClip>& clip, float volume, bool loop, bool keepAcrossLoads,
                             float fadeInSeconds, float fadeOutSeconds) {
  Track* playing = current();
  if (playing && playing->voice.clip() && playing->voice.clip() == clip.get()) {
    playing->volume = unit(volume);
    playing->loop = loop;
    playing->kept = keepAcrossLoads;
    return;
  }
  // This has to precede the push_back below, which can move the tracks and leave `playing`
  // dangling.
  if (playing) fadeOut(*playing, duration(fadeOutSeconds));
  Track next;
  next.voice.start(clip);
  next.volume = unit(volume);
  next.loop = loop;
  next.kept = keepAcrossLoads;
  const float fadeIn = duration(fadeInSeconds);
  next.level = fadeIn > 0 ? 0.0f : 1.0f;
  next.fadePerSecond = fadeIn > 0 ? 1.0f / fadeIn : 0.0f;
  // A null or empty clip adds no track, yet the old one still leaves.
  if (next.voice.playing()) tracks_.push_back(std::move(next));
  std::erase_if(tracks_, [](const Track& t) { return t.leaving && std::isinf(t.fadePerSecond); });
}

void SoundManager::stopMusic(float fadeOutSeconds) {
  if (Track* playing = current()) fadeOut(*playing, duration(fadeOutSeconds));
  std::erase_if(tracks_, [](const Track& t) { return t.leaving && std::isinf(t.fadePerSecond); });
}

void SoundManager::playSound(const Asset<AudioClip>& clip, float volume) {
  Effect effect{{}, unit(volume)};
  effect.voice.start(clip);
  if (effect.voice.playing()) sounds_.push_back(std::move(effect));
}

void SoundManager::playUiSound(const Asset<AudioClip>& clip) { playSound(clip, 1); }

void SoundManager::run(const MixBlock* block, double elapsed) {
  for (Track& t : tracks_) {
    // The gains before and after the step go to the voice, which ramps between them, so a fade has
    // no jumps at block borders.
    const float from = musicGain(t);
    t.level = std::clamp(t.level + t.fadePerSecond * static_cast<float>(elapsed), 0.0f, 1.0f);
    t.voice.run(block, elapsed, 1, t.loop, from, musicGain(t));
  }
  // Level 0 alone is no reason to drop a track: one about to fade in starts there.
  std::erase_if(tracks_, [](const Track& t) { return !t.voice.playing() || (t.leaving && t.level <= 0); });

  const float effectsGain = overall_ * effects_;
  for (Effect& e : sounds_) e.voice.run(block, elapsed, 1, false, effectsGain * e.volume, effectsGain * e.volume);
  std::erase_if(sounds_, [](const Effect& e) { return !e.voice.playing(); });
}

void SoundManager::sceneUnloading() {
  std::erase_if(tracks_, [](const Track& t) { return !t.kept; });
}

}  // namespace plat

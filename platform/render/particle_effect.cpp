/*
 * Nothing is updated per frame: play() notes the engine's time, and the state is worked out from
 * it when asked.
 */
#include "platform/render/particle_effect.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace plat {

PLAT_REGISTER(ParticleEffect, r) {
  r.field("duration", &ParticleEffect::duration);
  r.field("loop", &ParticleEffect::loop);
  r.field("playOnAwake", &ParticleEffect::playOnAwake);
  r.op("Play", &ParticleEffect::play);
  r.op("Stop", &ParticleEffect::stop);
}

// Reads 0 when there is no current engine.
static double scaledNow() {
  Engine* e = Engine::currentOrNull();
  return e ? e->now() : 0;
}

void ParticleEffect::play() {
  if (!activeAndEnabled()) return;  // it would be stopped already
  playing_ = true;
  startedAt_ = scaledNow();
}

void ParticleEffect::stop() { playing_ = false; }

double ParticleEffect::elapsed() const { return scaledNow() - startedAt_; }

// playing_ stays true after a one-shot effect runs out; the end shows only in this comparison.
bool ParticleEffect::isPlaying() const {
  if (!playing_) return false;
  return loop || elapsed() < static_cast<double>(duration);
}

float ParticleEffect::time() const {
  if (!isPlaying()) return 0;
  double t = elapsed();
  // With a duration of 5, 12 seconds elapsed reads as 2. The guard keeps fmod from dividing by
  // zero.
  if (loop && duration > 0) t = std::fmod(t, static_cast<double>(duration));
  return static_cast<float>(t);
}

void ParticleEffect::onEnable() {
  if (playOnAwake) play();
}

void ParticleEffect::onDisable() { stop(); }

}  // namespace plat

/*
 * Keeps the list of playing sources and moves them and the SoundManager on through one function,
 * `run`. The output drives it: a device asks for samples with `mix`, while the null output only
 * passes time with `advance`. Sources are held as plain pointers, so each must be removed before
 * it is destroyed.
 */
#include "platform/audio/audio_module.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"

namespace plat {

// Runs during static initialisation and only stores the factory.
static const bool registered = ModuleRegistry::add(600, [] { return std::make_unique<AudioModule>(); });

void NullAudioOutput::update(AudioModule& mixer, float realSeconds) { mixer.advance(realSeconds); }

AudioModule::AudioModule() : output_(std::make_unique<NullAudioOutput>()) {}
AudioModule::~AudioModule() = default;

AudioModule* AudioModule::of(Engine& engine) { return engine.module<AudioModule>(); }

AudioModule& AudioModule::ensure(Engine& engine) {
  if (AudioModule* m = of(engine)) return *m;
  return engine.addModule<AudioModule>();
}

// Null brings back the silent output, so `output_` is always set when readInput uses it.
void AudioModule::setOutput(std::unique_ptr<AudioOutput> output) {
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

// For 480 frames at 48000 Hz this fills 960 floats and moves the sounds on by 0.01 s. Clamping
// waits until all sounds have run, so it applies to their sum.
void AudioModule::mix(float* stereo, int frames, int sampleRate) {
  if (frames <= 0 || sampleRate <= 0) return;
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  const MixBlock block{stereo, frames, sampleRate};
  run(&block, double(frames) / sampleRate);
  for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

void AudioModule::advance(float seconds) {
  if (seconds > 0) run(nullptr, seconds);
}

void AudioModule::run(const MixBlock* block, double seconds) {
  for (AudioSource* s : sources_) s->run(block, seconds);
  sounds_.run(block, seconds);
}

// Adding a source twice has no effect; a second entry would move it on twice per block.
void AudioModule::addSource(AudioSource& s) {
  if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void AudioModule::removeSource(AudioSource& s) { std::erase(sources_, &s); }

// The output gets unscaled time, so sounds keep their pace when game time is scaled; start delays
// count in game time.
void AudioModule::readInput(Engine& engine) {
  output_->update(*this, engine.unscaledDelta());
  for (AudioSource* s : sources_) s->countDownDelay(engine.delta());
}

void AudioModule::sceneUnloading(Engine&) { sounds_.sceneUnloading(); }

}  // namespace plat

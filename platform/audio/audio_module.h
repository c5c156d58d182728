#pragma once
// The mixer, plugged into the frame (order 600). At the start of each frame
// it lets the output take the real time since the last frame (see
// audio_output.h), which moves every sound on, then counts delayed plays
// down in game time. It owns the sound manager.
#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_manager.h"
#include "platform/engine/module.h"

namespace plat {

class AudioSource;
class Engine;

class AudioModule : public EngineModule {
 public:
  AudioModule();
  ~AudioModule() override;

  static AudioModule* of(Engine&);
  // The engine's mixer, added when it has none.
  static AudioModule& ensure(Engine&);

  // Null: back to the headless output.
  void setOutput(std::unique_ptr<AudioOutput>);
  AudioOutput& output() { return *output_; }
  SoundManager& sounds() { return sounds_; }

  // Overwrites `frames` stereo frames (left, right) at `sampleRate` with the
  // sum of every sound, clamped to -1..1, and moves every sound on as far.
  void mix(float* stereo, int frames, int sampleRate);
  // Moves every sound on by `seconds` without rendering.
  void advance(float seconds);

  // Sources register while they are enabled on an active object.
  void addSource(AudioSource&);
  void removeSource(AudioSource&);

  void readInput(Engine&) override;
  void sceneUnloading(Engine&) override;

 private:
  void run(const MixBlock* block, double seconds);

  std::unique_ptr<AudioOutput> output_;
  SoundManager sounds_;
  std::vector<AudioSource*> sources_;
};

}  // namespace plat

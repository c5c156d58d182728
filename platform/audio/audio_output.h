#pragma once
// The sound device as the mixer sees it. Once per frame, before any game code
// runs, the mixer hands the output the real time since the last frame; the
// output either renders what it will play of that time
// (AudioModule::mix, on the game thread: a device that plays from a thread
// of its own queues the rendered frames) or lets the time pass unheard
// (AudioModule::advance). Either way every sound moves on by that much, so
// sounds end on time with or without a device.
namespace plat {

class AudioModule;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void update(AudioModule& mixer, float realSeconds) = 0;
};

// Headless: no device, only the clock.
class NullAudioOutput final : public AudioOutput {
 public:
  void update(AudioModule& mixer, float realSeconds) override;
};

}  // namespace plat

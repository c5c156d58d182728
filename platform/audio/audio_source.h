#pragma once
// A sound that plays from an object: its clip, plus one-shots that overlap
// it. Positions move on in real time (sounds keep playing at time scale 0);
// `playDelayed` waits in game time. Plain sources are not governed by the
// sound manager's volumes.
//
// A source plays only while it is enabled on an active object: disabling it
// or deactivating its object silences it, and calls made meanwhile are
// ignored (logged). With `playOnAwake` it plays its clip from the start each
// time it becomes enabled on an active object.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

namespace plat {

class AudioSource : public Component {
  PLAT_COMPONENT(AudioSource)
 public:
  Asset<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;  // plays on, unheard

  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float p);  // speed and pitch together, clamped to 0..3

  // Plays the clip from its start, also after a pause; cancels a delayed play.
  void play();
  // Plays the clip from its start after `seconds` of game time.
  void playDelayed(float seconds);
  // Holds the clip, its one-shots and a delayed play where they are.
  void pause();
  void unPause();
  // Silences the clip and its one-shots; cancels a delayed play.
  void stop();
  // The clip plays, or waits to (delayed); false while paused and once a
  // clip that does not loop has ended. One-shots do not count.
  bool isPlaying() const;
  bool paused() const { return paused_; }
  // Seconds into the clip; 0 when it is not playing.
  float time() const { return static_cast<float>(main_.seconds()); }
  // Plays `oneShot` once at volume × volumeScale, over whatever plays.
  void playOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);

  void onEnable() override;
  void onDisable() override;

  // The mixer's side.
  void run(const MixBlock* block, double seconds);
  void countDownDelay(double gameSeconds);

 private:
  struct OneShot {
    Voice voice;
    float volumeScale;
  };
  bool refuse(const char* call) const;
  float gain() const { return mute ? 0.0f : volume_; }

  float volume_ = 1;
  float pitch_ = 1;
  Voice main_;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
  bool delayed_ = false;
  double delayLeft_ = 0;
};

}  // namespace plat

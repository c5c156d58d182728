#pragma once
// The game's sound manager: one music track and any number of sound effects,
// under three volumes (overall, music, effects; each 0..1) that multiply into
// everything it plays. Sources played directly (AudioSource) are not under
// these volumes. Fades run in real time, like the sounds themselves. The
// volumes are not saved here; the game keeps them where it keeps its
// settings.
//
//   plat::SoundManager::get().playMusic(menuTheme, 0.8f, true, true, 1.5f, 0.5f);
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"

namespace plat {

class SoundManager {
 public:
  // The running engine's.
  static SoundManager& get();

  float overallVolume() const { return overall_; }
  void setOverallVolume(float);
  float musicVolume() const { return music_; }
  void setMusicVolume(float);
  float effectsVolume() const { return effects_; }
  void setEffectsVolume(float);

  // Makes `clip` the music track, rising from silence over `fadeInSeconds`,
  // while the previous track fades out over `fadeOutSeconds` (0: at once).
  // Music kept across loads plays on through a scene load; other music stops
  // with its scene. Asking again for the clip that already plays changes its
  // volume, loop and keeping, and does not restart it.
  void playMusic(const Asset<AudioClip>& clip, float volume = 1, bool loop = true, bool keepAcrossLoads = false,
                 float fadeInSeconds = 0, float fadeOutSeconds = 0);
  void stopMusic(float fadeOutSeconds = 0);
  // The music track (not one fading out after a change), or null.
  const AudioClip* music() const;
  bool musicPlaying() const { return music() != nullptr; }

  // Plays once at `volume` under the overall and effects volumes.
  void playSound(const Asset<AudioClip>& clip, float volume = 1);
  // A sound of the interface (a click, a pop), under the same volumes.
  void playUiSound(const Asset<AudioClip>& clip);

  // The mixer's side.
  void run(const MixBlock* block, double seconds);
  void sceneUnloading();

 private:
  struct Track {
    Voice voice;
    float volume = 1;
    bool loop = true;
    bool kept = false;
    bool leaving = false;  // fading out after a change or a stop
    float level = 1;       // of the fade, 0..1
    float fadePerSecond = 0;
  };
  struct Effect {
    Voice voice;
    float volume;
  };
  Track* current();
  void fadeOut(Track&, float seconds);
  float musicGain(const Track& t) const { return overall_ * music_ * t.volume * t.level; }

  float overall_ = 1, music_ = 1, effects_ = 1;
  std::vector<Track> tracks_;
  std::vector<Effect> sounds_;
};

}  // namespace plat

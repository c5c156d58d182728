#pragma once
// A particle effect: the host draws the particles; the engine keeps its clock.
// It plays for `duration` seconds of scaled time (forever when it loops),
// from play(), or from each activation of its object when playOnAwake is set.
// Deactivating the object stops it.
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

namespace plat {

class ParticleEffect : public Component {
  PLAT_COMPONENT(ParticleEffect)
 public:
  float duration = 5;  // seconds
  bool loop = false;
  bool playOnAwake = true;

  // Starts again from the beginning; nothing while the object is inactive
  // or the component disabled.
  void play();
  void stop();
  bool isPlaying() const;
  // Seconds since play(), within the current round when it loops.
  float time() const;

  void onEnable() override;
  void onDisable() override;

 private:
  double elapsed() const;
  bool playing_ = false;
  double startedAt_ = 0;
};

}  // namespace plat

#pragma once
// The level's one-shot sound player: a set of named clips played over
// `SoundSource`. Reached through `instance` or a scene reference.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/asset.h"
#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

class AudioManager : public plat::Component {
  PLAT_COMPONENT(AudioManager)
 public:
  static plat::Ref<AudioManager> instance;

  plat::Ref<plat::AudioSource> SoundSource;
  plat::Ref<plat::AudioSource> MusicSource;  // nothing plays music yet
  plat::Asset<plat::AudioClip> Click;
  plat::Asset<plat::AudioClip> Win;
  plat::Asset<plat::AudioClip> Lose;
  plat::Asset<plat::AudioClip> popUpSound;
  plat::Asset<plat::AudioClip> TaskSound;
  plat::Asset<plat::AudioClip> correct;
  plat::Asset<plat::AudioClip> wrong;

  // Plays `ac` once over whatever plays; an unset clip plays nothing.
  void PlaySound(const plat::Asset<plat::AudioClip>& ac);

  void onStart() override;
};

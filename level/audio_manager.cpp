/*
 * Publishes itself through `instance` at start, then serves PlaySound calls, which hand a clip to
 * the audio source in `SoundSource`.
 */
#include "level/audio_manager.h"

plat::Ref<AudioManager> AudioManager::instance;

PLAT_REGISTER(AudioManager, r) {
  r.field("SoundSource", &AudioManager::SoundSource);
  r.field("MusicSource", &AudioManager::MusicSource);
  r.field("Click", &AudioManager::Click);
  r.field("Win", &AudioManager::Win);
  r.field("Lose", &AudioManager::Lose);
  r.field("popUpSound", &AudioManager::popUpSound);
  r.field("TaskSound", &AudioManager::TaskSound);
  r.field("correct", &AudioManager::correct);
  r.field("wrong", &AudioManager::wrong);
  r.priority(-130);
}

void AudioManager::onStart() { instance = this; }

// The 1.0f is a volume scale of one, so the clip plays at the source's own level.
void AudioManager::PlaySound(const plat::Asset<plat::AudioClip>& ac) {
  if (ac.empty()) return;
  SoundSource.call(&plat::AudioSource::playOneShot, ac, 1.0f);
}

#pragma once
// Sound: what the audio service offers the game.
//
//   AudioClip      a decoded .wav or .ogg file (an asset: Asset<AudioClip>)
//   AudioSource    a component that plays a clip, and one-shots over it
//   SoundManager   music with cross-fades and effects under three volumes
//   AudioModule    the mixer in the frame; AudioOutput is the device it feeds
//
// Everything runs headless: without a device the sounds still move on in
// real time, so a clip that does not loop stops playing when it ends.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_manager.h"

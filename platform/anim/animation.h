#pragma once
// Animation: what the engine offers.
//
//   Animator            plays an animator controller's states, driven by
//                       bool, int, float and trigger parameters (animator.h)
//   ClipPlayer          legacy playback of single clips (clip_player.h)
//   AnimatorController  the controller content file (animator_controller.h)
//   AnimClip            the clip content file: curves and events (anim_clip.h)
//   Avatar              the rig an animator is made for, by name (avatar.h)
//   AnimationModule     moves them all on in the frame's animation phase
//                       (animation_module.h)
//
// The content formats are in docs/scene-format.md.
#include "platform/anim/anim_clip.h"
#include "platform/anim/animation_module.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/avatar.h"
#include "platform/anim/clip_player.h"

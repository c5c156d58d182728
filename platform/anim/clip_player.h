#pragma once
// Legacy clip playback: plays one clip at a time on its object, without a
// controller. The clips it knows ("states") are `clip` and those in
// `clips`, by the clips' names.
//
//   player->play();              // `clip` from its start
//   player->play("lights_on");   // a clip of the list by name
//
// Playback moves on in the frame's animation phase, like the animator's, and
// calls clip events by name on this object.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/anim_clip.h"
#include "platform/anim/clip_playback.h"
#include "platform/core/asset.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

namespace plat {

enum class WrapMode {
  Default,       // as the clip says: loop, or play once
  Once,          // stops at the end, holding the last pose
  Loop,
  ClampForever,  // holds the last pose and counts as playing
};

class ClipPlayer : public Component {
  PLAT_COMPONENT(ClipPlayer)

 public:
  Asset<AnimClip> clip;
  std::vector<Asset<AnimClip>> clips;
  bool playAutomatically = true;  // plays `clip` when enabled
  WrapMode wrapMode = WrapMode::Default;

  void setClip(Asset<AnimClip> c) { clip = std::move(c); }
  // False when there is nothing by that name (logged) or no clip.
  bool play();
  bool play(std::string_view state);
  void stop();
  bool isPlaying() const { return playing_; }
  bool isPlaying(std::string_view state) const;
  std::string_view playingState() const;  // "" when stopped
  std::vector<std::string> stateNames() const;

  // One frame of playback (called by the AnimationModule).
  void advance(float seconds);

  void onCreate() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  const AnimClip* findState(std::string_view name) const;
  void start(const AnimClip&);

  ClipPlayback playback_;
  bool playing_ = false;
};

}  // namespace plat

PLAT_ENUM(plat::WrapMode, {"Default", plat::WrapMode::Default}, {"Once", plat::WrapMode::Once},
          {"Loop", plat::WrapMode::Loop}, {"ClampForever", plat::WrapMode::ClampForever});

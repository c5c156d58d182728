#pragma once
// The values a frame of animation gives to the animated object and the
// objects under it: one value per (path, property). Layers and cross-fades
// combine poses; applying one writes the transforms and active flags.
#include <string_view>
#include <vector>

#include "platform/anim/anim_clip.h"

namespace plat {

class SceneObject;

class Pose {
 public:
  struct Channel {
    std::string_view path;  // into the clip, which the asset cache keeps
    AnimProperty property;
    float value;
  };

  bool empty() const { return channels_.empty(); }
  const std::vector<Channel>& channels() const { return channels_; }

  // Replaces the value of that channel, or adds it.
  void set(std::string_view path, AnimProperty, float value);
  void sample(const AnimClip&, float seconds);
  // Every channel of `upper` replaces this one's (a later layer over an earlier one).
  void overlay(const Pose& upper);
  // Part way from this pose to `to`: channels in both are mixed (the active
  // flag switches at halfway); a channel in one of them keeps its value.
  void blendTowards(const Pose& to, float weight);

  // Writes the pose to `root` and the objects under it (paths below it);
  // paths that name no object are skipped. Active flags change last.
  void applyTo(SceneObject& root) const;

 private:
  std::vector<Channel> channels_;
};

}  // namespace plat

#pragma once
// Animation clips: content files that move the animated object and the
// objects under it over time, and call operations by name at given times.
//
//   { "length": 1.0, "loop": false,
//     "curves": [ { "path": "Lid", "property": "localEulerAngles.x", "keys": [[0, 0], [1, -90]] },
//                 { "path": "Lid/Glow", "property": "active", "keys": [[0, false], [0.5, true]] } ],
//     "events": [ { "time": 0.5, "op": "Creak", "arg": 2 } ] }
//
// The format is in docs/scene-format.md. Keys interpolate linearly; the
// active flag steps (the last key at or before the time holds).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/asset.h"
#include "platform/scene/file/load_issue.h"

namespace plat {

enum class AnimProperty {
  PositionX, PositionY, PositionZ,
  EulerX, EulerY, EulerZ,
  ScaleX, ScaleY, ScaleZ,
  Active,
};

struct AnimKey {
  float time = 0;
  float value = 0;  // 0 or 1 for the active flag
};

struct AnimCurve {
  std::string path;  // below the animated object; "" is the object itself
  AnimProperty property = AnimProperty::PositionX;
  std::vector<AnimKey> keys;  // at least one, in increasing time
  float sample(float seconds) const;
};

struct AnimEvent {
  float time = 0;
  std::string op;
  Arg arg;
};

struct AnimClip {
  std::string name;  // "name" in the file, else the file name without ".clip.json"
  float length = 1;  // seconds, above 0
  bool loop = false;
  std::vector<AnimCurve> curves;
  std::vector<AnimEvent> events;  // in time order
};

// Reads a clip file (content-relative or absolute). False, with every
// problem in `issues`, when the file is missing or wrong.
bool loadAnimClip(const std::string& file, AnimClip& out, std::vector<LoadIssue>& issues);

template <>
struct AssetLoader<AnimClip> {
  // Null, with the problems logged, when the file cannot be used.
  static std::shared_ptr<const AnimClip> load(const std::string& path);
};

}  // namespace plat

#pragma once
// A sound decoded into memory: float samples in -1..1, interleaved by channel
// (mono or stereo). Clips are assets: a field `plat::Asset<AudioClip>` names
// a content-relative `.wav` or `.ogg` file, decoded on first use. A file that
// cannot be read gives an empty clip and one log line naming the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"

namespace plat {

class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  // Decodes a content-relative or absolute path; never null.
  static std::shared_ptr<const AudioClip> load(const std::string& path);

  // The file's stem: "audio/door_open.wav" is "door_open".
  const std::string& name() const { return name_; }
  float length() const;  // seconds
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int64_t frames() const { return frames_; }
  bool empty() const { return frames_ == 0; }
  // Channel `channel` of frame `frame`; a mono clip answers for both sides.
  float sample(int64_t frame, int channel) const {
    return samples_[static_cast<size_t>(frame * channels_ + (channels_ == 2 ? channel : 0))];
  }
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::string name_;
  int channels_ = 1;
  int sampleRate_ = 44100;
  int64_t frames_ = 0;
  std::vector<float> samples_;
};

template <>
struct AssetLoader<AudioClip> {
  static std::shared_ptr<const AudioClip> load(const std::string& path) { return AudioClip::load(path); }
};

}  // namespace plat

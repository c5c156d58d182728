#pragma once
// What a decoder makes of a sound file's bytes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plat {

struct DecodedAudio {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved, -1..1
};

// Each returns false and says what is wrong, and where, in `error`.
bool decodeWav(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error);
bool decodeOggVorbis(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error);

}  // namespace plat

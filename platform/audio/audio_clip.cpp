/*
 * Turns a sound file into an AudioClip held in memory. `load` reads the whole file, picks a
 * decoder by extension and hands the samples to the constructor, which brings them into a
 * consistent shape. The helpers return false with a reason in `error`; `load` logs it and returns
 * an empty clip, so callers need no null check.
 */
#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <fstream>

#include "platform/audio/decoded_audio.h"
#include "platform/core/content.h"
#include "platform/log/log.h"

namespace plat {
namespace {

constexpr uintmax_t kMaxClipFileBytes = 256u << 20;

bool readBytes(const std::string& file, std::vector<uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such file";
    return false;
  }
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxClipFileBytes) {
    error = ec ? ec.message() : "larger than " + std::to_string(kMaxClipFileBytes >> 20) + " MB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  bytes.resize(static_cast<size_t>(size));
  // A read that delivers fewer bytes than the size found above fails too, so a shortened file
  // never reaches the decoder.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot be read";
    return false;
  }
  return true;
}

bool decode(const std::string& path, std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error) {
  std::string ext = std::filesystem::path(path).extension().string();
  // Makes ".WAV" equal to ".wav". The cast is needed because `tolower` is undefined for negative
  // char values.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".wav") return decodeWav(bytes, out, error);
  if (ext == ".ogg") return decodeOggVorbis(bytes, out, error);
  error = "unknown kind of sound file (use .wav or .ogg)";
  return false;
}

}  // namespace

// Channel counts other than 2 are treated as mono. `frames_` is worked out from `samples` before
// that is moved from, which depends on `frames_` being declared before `samples_`.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      samples_(std::move(samples)) {
  // Seven stereo samples make 3 frames, so 6 are kept.
  samples_.resize(static_cast<size_t>(frames_ * channels_));  // drop a partial last frame
}

float AudioClip::length() const { return static_cast<float>(double(frames_) / sampleRate_); }

std::shared_ptr<const AudioClip> AudioClip::load(const std::string& path) {
  const std::string stem = std::filesystem::path(path).stem().string();
  std::vector<uint8_t> bytes;
  DecodedAudio decoded;
  std::string error;
  if (!readBytes(Content::resolve(path), bytes, error) || !decode(path, bytes, decoded, error)) {
    Log::engine("audio: " + path + ": " + error + "; the clip is silent");
    return std::make_shared<AudioClip>(stem, 1, 44100, std::vector<float>{});
  }
  return std::make_shared<AudioClip>(stem, decoded.channels, decoded.sampleRate, std::move(decoded.samples));
}

}  // namespace plat

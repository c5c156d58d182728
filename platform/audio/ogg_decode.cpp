// Ogg Vorbis through the system's libvorbisfile, decoding from memory.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/decoded_audio.h"

namespace plat {
namespace {

// The cursor the decoder reads through. It only views the bytes, so the caller's buffer must
// outlive the decoding. `pos` never passes bytes.size(), which keeps the unsigned subtraction in
// readMemory() from wrapping.
struct MemoryStream {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

// Follows fread: copies whole items only and returns their number, not the bytes. With 10 bytes
// left, 5 items of 4 bytes yield 2 items and move `pos` by 8.
size_t readMemory(void* dst, size_t size, size_t count, void* source) {
  auto& s = *static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (s.bytes.size() - s.pos) / size);
  std::memcpy(dst, s.bytes.data() + s.pos, items * size);
  s.pos += items * size;
  return items;
}

// A target outside the bytes returns -1 and leaves `pos` where it was; the very end is allowed.
int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& s = *static_cast<MemoryStream*>(source);
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(s.pos) : ogg_int64_t(s.bytes.size());
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > ogg_int64_t(s.bytes.size())) return -1;
  s.pos = size_t(target);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->pos); }

// The decoder's error codes in words.
std::string describe(long code) {
  switch (code) {
    case OV_ENOTVORBIS: return "not an Ogg Vorbis stream";
    case OV_EBADHEADER: return "broken Vorbis header";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EREAD: return "read error";
    case OV_EBADLINK: return "broken Ogg page";
    default: return "decoder error " + std::to_string(code);
  }
}

}  // namespace

bool decodeOggVorbis(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error) {
  MemoryStream stream{bytes};
  // No close callback: the bytes belong to the caller, so ov_clear() has nothing to close.
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  OggVorbis_File vf;
  if (int rc = ov_open_callbacks(&stream, &vf, nullptr, 0, callbacks); rc < 0) {
    error = "byte 0: " + describe(rc);
    return false;
  }
  // From here on the decoder is open, so each way out has to pass through ov_clear().
  const vorbis_info* info = ov_info(&vf, -1);
  out.channels = info->channels;
  if (info->rate <= 0 || info->rate > 768000) {
    error = "byte 0: sample rate " + std::to_string(info->rate) + " is out of range";
    ov_clear(&vf);
    return false;
  }
  if (out.channels != 1 && out.channels != 2) {
    error = "byte 0: " + std::to_string(out.channels) + " channels; only mono and stereo are supported";
    ov_clear(&vf);
    return false;
  }
  out.sampleRate = static_cast<int>(info->rate);
  out.samples.clear();
  int section = 0;
  for (;;) {
    float** planes = nullptr;
    long frames = ov_read_float(&vf, &planes, 4096, &section);
    if (frames == OV_HOLE) continue;  // a gap in the stream: carry on after it
    if (frames < 0) {
      // `pos` is how far the decoder has read, which can lie beyond the bytes that caused the
      // error.
      error = "byte " + std::to_string(stream.pos) + ": " + describe(frames);
      ov_clear(&vf);
      return false;
    }
    if (frames == 0) break;
    // An Ogg file can chain several streams, each with its own header, but the interleaved output
    // has room for one channel count.
    if (ov_info(&vf, section)->channels != out.channels) {
      error = "byte " + std::to_string(stream.pos) + ": the channel count changes inside the stream";
      ov_clear(&vf);
      return false;
    }
    // The decoder returns one array per channel; this weaves them into left, right, left, right.
    // Lossy decoding can overshoot full scale, hence the clamp.
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < out.channels; ++c) out.samples.push_back(std::clamp(planes[c][i], -1.0f, 1.0f));
  }
  ov_clear(&vf);
  return true;
}

}  // namespace plat

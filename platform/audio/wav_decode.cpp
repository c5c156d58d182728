// RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and IEEE float of 32
// or 64 bits (also in the extensible header), mono or stereo. Chunks other
// than "fmt " and "data" are skipped. Every length is checked against the
// bytes present before anything is read.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/decoded_audio.h"

namespace plat {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, so neither the pointer's alignment nor the machine's byte order matters.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// Each byte is widened before its shift; as an int, a top byte of 128 or more would not fit after
// shifting by 24.
uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

std::string chunkName(const uint8_t* id) {
  std::string name = "'";
  for (int i = 0; i < 4; ++i) name += (id[i] >= 32 && id[i] < 127) ? char(id[i]) : '?';
  return name + "'";
}

std::string at(size_t offset) { return "byte " + std::to_string(offset) + ": "; }

// Once readFormat() has succeeded, `blockAlign` equals channels * bits / 8 and is at least 1, so
// decodeWav() can divide by it.
struct Format {
  bool isFloat = false;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  int blockAlign = 0;
};

// A view into the file's bytes, not a copy; `offset` serves the error messages.
struct Chunk {
  size_t offset = 0;  // of its header
  std::span<const uint8_t> body;
  bool found = false;
};

// Fills `f` first and judges it afterwards, so `f` is meaningful only on success. `error` has to
// be empty on entry, because the result is read from it.
bool readFormat(const Chunk& chunk, Format& f, std::string& error) {
  const uint8_t* p = chunk.body.data();
  if (chunk.body.size() < 16) {
    error = at(chunk.offset) + "'fmt ' chunk is " + std::to_string(chunk.body.size()) + " bytes, at least 16 expected";
    return false;
  }
  uint16_t tag = u16(p);
  if (tag == kFormatExtensible) {
    if (chunk.body.size() < 40) {
      error = at(chunk.offset) + "extensible 'fmt ' chunk is " + std::to_string(chunk.body.size()) + " bytes, 40 expected";
      return false;
    }
    tag = u16(p + 24);  // the sub-format's first two bytes are the plain format tag
  }
  if (tag != kFormatPcm && tag != kFormatFloat) {
    error = at(chunk.offset) + "sample format " + std::to_string(tag) + " is not supported (only PCM and float)";
    return false;
  }
  f.isFloat = tag == kFormatFloat;
  f.channels = u16(p + 2);
  // Capped before the cast, since a rate above the int range would not survive it. 3,000,000,000
  // becomes 1,000,000,000, which the range check below still rejects.
  f.sampleRate = static_cast<int>(std::min<uint32_t>(u32(p + 4), 1'000'000'000));
  f.blockAlign = u16(p + 12);
  f.bits = u16(p + 14);
  const bool bitsOk = f.isFloat ? (f.bits == 32 || f.bits == 64) : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  // The first mismatch found is the one reported. For 16-bit stereo the block size has to be 2 *
  // 16 / 8 = 4.
  if (f.channels != 1 && f.channels != 2) {
    error = at(chunk.offset) + std::to_string(f.channels) + " channels; only mono and stereo are supported";
  } else if (!bitsOk) {
    error = at(chunk.offset) + std::to_string(f.bits) + "-bit " + (f.isFloat ? "float" : "PCM") + " samples are not supported";
  } else if (f.sampleRate <= 0 || f.sampleRate > 768000) {
    error = at(chunk.offset) + "sample rate " + std::to_string(f.sampleRate) + " is out of range";
  } else if (f.blockAlign != f.channels * f.bits / 8) {
    error = at(chunk.offset) + "block size " + std::to_string(f.blockAlign) + " does not match " +
            std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
  }
  return error.empty();
}

// Reads bits / 8 bytes at `p`, which the caller must have made sure are there. It relies on a
// format that readFormat() accepted: the default case takes whatever is left to be 32-bit PCM.
float sampleAt(const uint8_t* p, const Format& f) {
  if (f.isFloat) {
    double v;
    if (f.bits == 32) {
      float x;
      // Copied rather than cast, as `p` need not be aligned for a float.
      std::memcpy(&x, p, 4);
      v = x;
    } else {
      std::memcpy(&v, p, 8);
    }
    // Clamped while still a double, so a huge 64-bit value is in range before it is narrowed.
    return std::isnan(v) ? 0.0f : static_cast<float>(std::clamp(v, -1.0, 1.0));
  }
  switch (f.bits) {
    // Byte 0 gives -1, 128 gives 0 and 255 gives about 0.992.
    case 8: return (int(p[0]) - 128) / 128.0f;  // 8-bit PCM is unsigned
    case 16: return static_cast<int16_t>(u16(p)) / 32768.0f;
    case 24: {
      int32_t v = int32_t(p[0]) | int32_t(p[1]) << 8 | int32_t(p[2]) << 16;
      // Extends the sign from bit 23: bytes FF FF FF read as 16777215, and subtracting 16777216
      // gives -1.
      if (v & 0x800000) v -= 0x1000000;
      return static_cast<float>(v / 8388608.0);
    }
    default: return static_cast<float>(static_cast<int32_t>(u32(p)) / 2147483648.0);
  }
}

}  // namespace

bool decodeWav(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error) {
  const uint8_t* file = bytes.data();
  if (bytes.size() < 12 || std::memcmp(file, "RIFF", 4) != 0 || std::memcmp(file + 8, "WAVE", 4) != 0) {
    error = at(0) + "not a RIFF/WAVE file";
    return false;
  }
  Chunk fmt, data;
  size_t pos = 12;
  // `pos` never exceeds the file size: it starts at 12 after the length check and is capped at the
  // end of each round. The unsigned subtraction therefore cannot wrap. Fewer than 8 leftover bytes
  // cannot hold a header and end the walk.
  while (bytes.size() - pos >= 8) {
    const uint32_t length = u32(file + pos + 4);
    const size_t body = pos + 8;
    // Compared by subtraction, because body + length could wrap where size_t has 32 bits.
    if (length > bytes.size() - body) {
      error = at(pos) + chunkName(file + pos) + " chunk announces " + std::to_string(length) + " bytes, only " +
              std::to_string(bytes.size() - body) + " present (the file is cut short)";
      return false;
    }
    Chunk* slot = std::memcmp(file + pos, "fmt ", 4) == 0 ? &fmt : std::memcmp(file + pos, "data", 4) == 0 ? &data : nullptr;
    // The first chunk of each kind counts and later ones are passed over. Nothing is interpreted
    // until the walk is done, so "data" may come before "fmt ".
    if (slot && !slot->found) *slot = Chunk{pos, bytes.subspan(body, length), true};
    // Chunks are padded to an even length; a missing last pad byte is forgiven.
    pos = std::min(bytes.size(), body + length + (length & 1));
  }
  if (!fmt.found) {
    error = at(12) + "no 'fmt ' chunk";
    return false;
  }
  Format f;
  if (!readFormat(fmt, f, error)) return false;
  if (!data.found) {
    error = at(12) + "no 'data' chunk";
    return false;
  }
  if (data.body.size() % size_t(f.blockAlign) != 0) {
    error = at(data.offset) + "'data' chunk holds " + std::to_string(data.body.size()) +
            " bytes, not a whole number of " + std::to_string(f.blockAlign) + "-byte frames";
    return false;
  }
  const size_t bytesPerSample = size_t(f.bits / 8);
  // Counts samples, not frames: 12 bytes of 16-bit stereo are 6 samples in 3 frames. The file is
  // interleaved like the output, so one pass in order is enough.
  const size_t count = data.body.size() / bytesPerSample;
  out.channels = f.channels;
  out.sampleRate = f.sampleRate;
  out.samples.resize(count);
  for (size_t i = 0; i < count; ++i) out.samples[i] = sampleAt(data.body.data() + i * bytesPerSample, f);
  return true;
}

}  // namespace plat

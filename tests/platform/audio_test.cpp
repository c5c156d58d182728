// Sound: clips decoded from files, sources and their playback clock, the
// mixer's output level, and the sound manager's volumes and fades.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/engine_fixture.h"
#include "platform/runner/script_runner.h"
#include "platform/scene/scene_manager.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// --- Making sound files ------------------------------------------------------

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// WAV numbers are stored low byte first. Bits above the lowest 16 are dropped, so 0x12345 becomes
// 45 23.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  // Low half first, so 0x11223344 comes out as 44 33 22 11 whatever the byte order of the machine.
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void putId(std::vector<uint8_t>& b, const char* id) {
  // Exactly four characters are read and no terminator is written, which is why "fmt " must carry
  // its trailing space.
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(id[i]));
}

// Samples in -1..1 as a WAV file would hold them.
std::vector<uint8_t> encode(const std::vector<float>& samples, int bits, bool isFloat) {
  std::vector<uint8_t> out;
  for (float s : samples) {
    if (isFloat && bits == 32) {
      uint32_t v;
      // Copying the bytes yields the float's bit pattern; a cast to uint32_t would convert the
      // value and turn 0.5 into 0.
      std::memcpy(&v, &s, 4);
      put32(out, v);
    } else if (isFloat) {
      double d = s;
      uint64_t v;
      std::memcpy(&v, &d, 8);
      // Together the two halves make a 64-bit little-endian value, so the low half has to go
      // first.
      put32(out, uint32_t(v));
      put32(out, uint32_t(v >> 32));
    } else if (bits == 8) {
      // 8-bit WAV samples are unsigned with silence at 128: 0.5 becomes 192 and -1 becomes 0. A
      // full 1.0 would give 256, which the clamp brings back to 255.
      out.push_back(uint8_t(std::clamp(std::lround(s * 128) + 128, 0L, 255L)));
    } else {
      // For 16 bits this is 32768, so 0.5 becomes 16384. The range is lopsided: -1.0 fits as
      // -32768, but 1.0 has to be clamped to 32767. The 64-bit type is needed because 1 << 31 does
      // not fit an int.
      const int64_t full = int64_t(1) << (bits - 1);
      const int64_t v = std::clamp<int64_t>(std::llround(double(s) * double(full)), -full, full - 1);
      // Writes bits / 8 bytes, lowest first. Going through uint64_t makes the two's complement
      // bytes of a negative value come out, so -0.5 in 16 bits gives 00 C0.
      for (int i = 0; i < bits / 8; ++i) out.push_back(uint8_t(uint64_t(v) >> (8 * i)));
    }
  }
  return out;
}

// Filled by position in the test tables, so the order of the fields matters. Nothing here checks
// that they agree with each other, which lets the broken-file cases describe headers no real file
// should have.
struct WavFormat {
  uint16_t tag = kPcm;
  int channels = 1;
  int rate = 1000;
  int bits = 16;
  int fmtBytes = 16;  // 40 for the extensible header
};

// Field offsets within the result matter to the tests that patch it: id at 0, size at 4, tag at 8,
// channels at 10, rate at 12, bytes per second at 16, block size at 20, bits at 22.
std::vector<uint8_t> fmtChunk(const WavFormat& f) {
  std::vector<uint8_t> b;
  putId(b, "fmt ");
  // The announced size leaves out the 8 bytes of id and size, as for every RIFF chunk.
  put32(b, uint32_t(f.fmtBytes));
  put16(b, f.tag);
  put16(b, uint32_t(f.channels));
  put32(b, uint32_t(f.rate));
  put32(b, uint32_t(f.rate * f.channels * f.bits / 8));
  // Bytes in one frame, all channels together: 4 for 16-bit stereo.
  put16(b, uint32_t(f.channels * f.bits / 8));
  put16(b, uint32_t(f.bits));
  if (f.fmtBytes >= 40) {
    // Counts what follows it: 2 bytes of valid bits, 4 of speaker mask and 16 of sub-format id.
    // With the 16 plain bytes and this 2-byte field the chunk reaches 40.
    put16(b, 22);  // extension size
    put16(b, uint32_t(f.bits));
    // Mask 3 is front left plus front right, 4 is front centre. The number of bits set matches the
    // channel count for mono and stereo.
    put32(b, f.channels == 2 ? 3 : 4);  // speaker mask
    // Written whatever f.tag says, so an extensible header made here describes PCM samples only.
    put16(b, kPcm);  // the sub-format id begins with the plain format tag
    b.insert(b.end(), 14, 0);  // rest of the sub-format id
  }
  // Sizes 16 and 40 are already exact. Any other value of fmtBytes is cut or filled with zeros, so
  // that the chunk is as long as it announces.
  b.resize(8 + size_t(f.fmtBytes));
  return b;
}

std::vector<uint8_t> dataChunk(const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> b;
  putId(b, "data");
  // The payload's own size, without the padding byte added below: three 8-bit samples announce 3
  // but take up 4.
  put32(b, uint32_t(payload.size()));
  b.insert(b.end(), payload.begin(), payload.end());
  // RIFF chunks start at even offsets; without the extra byte a chunk after an odd payload would
  // be looked for one byte too far on.
  if (payload.size() % 2) b.push_back(0);
  return b;
}

std::vector<uint8_t> riff(const std::vector<std::vector<uint8_t>>& chunks) {
  std::vector<uint8_t> b;
  putId(b, "RIFF");
  // Starts at 4 for the "WAVE" id, which the announced size includes; "RIFF" and the size field
  // itself are not counted. A 24-byte format chunk and a 16-byte data chunk give 44, in a file of
  // 52 bytes.
  size_t size = 4;
  for (auto& c : chunks) size += c.size();
  put32(b, uint32_t(size));
  putId(b, "WAVE");
  for (auto& c : chunks) b.insert(b.end(), c.begin(), c.end());
  return b;
}

// isFloat picks the sample encoding and f.tag only what the header claims, so callers must keep
// the two in step. With isFloat set, any bit depth other than 32 is encoded as 64-bit.
std::vector<uint8_t> wav(const WavFormat& f, const std::vector<float>& samples, bool isFloat = false) {
  return riff({fmtChunk(f), dataChunk(encode(samples, f.bits, isFloat))});
}

// The test run's files, removed when it ends.
struct TempFolder {
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("lifesim_audio_test_" + std::to_string(::getpid()));
  TempFolder() { fs::create_directories(dir); }
  ~TempFolder() {
    // The overload taking an error code reports a failed removal instead of throwing; an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
};

// Each file gets a name of its own: clips are cached by path.
std::string writeFile(const std::vector<uint8_t>& bytes, const std::string& ext = ".wav") {
  // Created by the first call and destroyed at program exit, so a file outlives the test that
  // wrote it.
  static TempFolder folder;
  static int serial = 0;
  const std::string path = (folder.dir / ("clip" + std::to_string(++serial) + ext)).string();
  // The stream is a temporary: it is closed at the end of this statement, so the bytes have left
  // its buffer before the path is handed out. Empty input still creates a file, of zero length.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}

// A clip whose every sample is `left` (and `right` in stereo), as 32-bit float.
Asset<AudioClip> constantClip(float seconds, float left, int rate = 1000, int channels = 1, float right = 0) {
  std::vector<float> samples;
  // Counts frames, not samples. Rounding keeps a product such as 0.25 × 1000 at 250 even if the
  // float arithmetic lands just below it.
  for (int i = 0; i < int(std::lround(seconds * rate)); ++i) {
    samples.push_back(left);
    if (channels == 2) samples.push_back(right);
  }
  // 32-bit float stores the given levels unchanged, so tests can compare mixed output without
  // allowing for quantisation.
  return Asset<AudioClip>(writeFile(wav({kFloat, channels, rate, 32}, samples, true)));
}

// --- An output that keeps the last block it mixed ---------------------------

class CaptureOutput : public AudioOutput {
 public:
  // At 1000 frames a second, an engine frame of 0.1 s mixes a block of 100 stereo frames.
  static constexpr int kRate = 1000;
  void update(AudioModule& mixer, float seconds) override {
    const int frames = int(std::lround(seconds * kRate));
    // 99 lies far outside the -1..1 range of samples, so a frame the mixer left unwritten stands
    // out in the checks. The buffer holds two interleaved values per frame.
    block.assign(size_t(2 * frames), 99.0f);
    mixer.mix(block.data(), frames, kRate);
  }
  // Looking at the end of the block tells what still sounds after the whole step: a sound that
  // stopped half way through no longer counts. Before the first update the level reads as 0.
  float left() const { return block.empty() ? 0 : block[block.size() - 2]; }  // the block's last frame
  float right() const { return block.empty() ? 0 : block.back(); }
  std::vector<float> block;
};

class AudioTest : public testing::EngineTest {
 protected:
  // Initialised anew for each test, after the base fixture that holds the engine.
  AudioModule& mixer = AudioModule::ensure(engine);

  AudioSource& source(const Asset<AudioClip>& clip, bool active = true) {
    SceneObject& o = world().createObject("Speaker");
    // Set before the source is added, so with active = false a test can set clip and playOnAwake
    // first and trigger the activation itself.
    o.setActive(active);
    AudioSource& s = o.add<AudioSource>();
    s.clip = clip;
    return s;
  }
  CaptureOutput& capture() {
    auto out = std::make_unique<CaptureOutput>();
    // Taken before the move, which leaves `out` null. The mixer owns the output from then on, so
    // the reference holds only as long as the mixer keeps it.
    CaptureOutput& ref = *out;
    mixer.setOutput(std::move(out));
    return ref;
  }
};

// --- Clips ---------------------------------------------------------------------

struct FormatCase {
  const char* name;
  WavFormat format;
  bool isFloat;
};

TEST(AudioClipTest, DecodesEveryWavSampleFormat) {
  // Each value is a multiple of 1/128, so even 8 bits hold it exactly: 0.75 is 96/128. Full +1.0
  // is left out because PCM would clamp it. Six samples also make three whole stereo frames.
  const std::vector<float> samples = {0.0f, 0.5f, -0.5f, -1.0f, 0.25f, 0.75f};
  const FormatCase cases[] = {
      {"8-bit PCM", {kPcm, 1, 8000, 8}, false},
      {"16-bit PCM", {kPcm, 1, 22050, 16}, false},
      {"24-bit PCM", {kPcm, 1, 44100, 24}, false},
      {"32-bit PCM", {kPcm, 1, 48000, 32}, false},
      {"32-bit float", {kFloat, 1, 44100, 32}, true},
      {"64-bit float", {kFloat, 1, 44100, 64}, true},
      {"16-bit PCM, stereo", {kPcm, 2, 44100, 16}, false},
      {"16-bit PCM, extensible header", {kExtensible, 2, 32000, 16, 40}, false},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the check for an empty log at the end of the loop concerns
    // this file alone.
    Log::clear();
    const std::string path = writeFile(wav(c.format, samples, c.isFloat));
    auto clip = AudioClip::load(path);
    ASSERT_EQ(clip->samples().size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(clip->samples()[i], samples[i], 1e-6) << "sample " << i;
    EXPECT_EQ(clip->channels(), c.format.channels);
    EXPECT_EQ(clip->sampleRate(), c.format.rate);
    EXPECT_EQ(clip->frames(), int64_t(samples.size()) / c.format.channels);
    EXPECT_FLOAT_EQ(clip->length(), float(clip->frames()) / c.format.rate);
    EXPECT_EQ(clip->name(), fs::path(path).stem().string());
    EXPECT_TRUE(Log::lines().empty());
  }
}

TEST(AudioClipTest, SkipsOtherChunksAndOddPadding) {
  // The size field says 3 while four bytes follow. A reader that skips just 3 lands on the padding
  // zero and misreads the next chunk id.
  std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};  // odd size, padded
  auto clip = AudioClip::load(writeFile(riff({list, fmtChunk({kPcm, 1, 1000, 8}), dataChunk(encode({0.5f, 0, -0.5f}, 8, false))})));
  ASSERT_EQ(clip->frames(), 3);
  EXPECT_FLOAT_EQ(clip->samples()[2], -0.5f);
}

TEST(AudioClipTest, ContentClipsDecode) {
  Log::clear();
  auto click = Asset<AudioClip>("audio/click.wav").get();
  EXPECT_EQ(click->name(), "click");
  EXPECT_NEAR(click->length(), 0.08f, 1e-3);
  auto chime = Asset<AudioClip>("audio/chime.ogg").get();
  EXPECT_EQ(chime->name(), "chime");
  EXPECT_EQ(chime->channels(), 1);
  EXPECT_EQ(chime->sampleRate(), 22050);
  EXPECT_NEAR(chime->length(), 0.5f, 0.01f);
  // Vorbis is lossy, so exact samples cannot be expected; the loudest one is enough to show that
  // sound came out.
  float peak = 0;
  for (float s : chime->samples()) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.3f) << "decoded to silence";
  // The message is evaluated only when the check fails, that is when there is a line for front()
  // to return.
  EXPECT_TRUE(Log::lines().empty()) << Log::lines().front();
}

// `says` is a fragment to be found in the log line, so a case can leave out the parts it does not
// care about.
struct BrokenCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* ext;
  const char* says;
};

TEST(AudioClipTest, BrokenFilesGiveOneLogLineAndAnEmptyClip) {
  const WavFormat mono16{kPcm, 1, 1000, 16};
  const std::vector<uint8_t> good = wav(mono16, {0.1f, 0.2f, 0.3f, 0.4f});
  const std::vector<uint8_t> pcm = encode({0.1f, 0.2f}, 16, false);
  // Keeps the same 4 bytes of samples and varies just the header, so the format fields are what
  // the decoder has to object to.
  auto withFormat = [&](WavFormat f) { return riff({fmtChunk(f), dataChunk(pcm)}); };
  // Works on a copy, leaving `good` intact for the other cases. All 4 bytes at the offset are
  // replaced.
  auto patched = [](std::vector<uint8_t> b, size_t at, uint32_t value) {
    std::memcpy(b.data() + at, &value, 4);
    return b;
  };
  std::vector<uint8_t> shortFmt = fmtChunk(mono16);
  // Low byte of the announced size, 16 before. The resize below cuts the chunk to match, so the
  // next chunk still begins where the reader expects it and the size is the one fault.
  shortFmt[4] = 14;
  shortFmt.resize(8 + 14);
  std::vector<uint8_t> badAlign = fmtChunk(mono16);
  badAlign[20] = 4;  // block size of 4 bytes for one 16-bit channel

  // Offsets in `good`: 12 bytes of RIFF header and 24 of format chunk put the data chunk at 36,
  // its size field at 40 and its samples at 44. Dropping 3 of the 52 bytes leaves 5 of the 8
  // sample bytes.
  const BrokenCase cases[] = {
      {"empty file", {}, ".wav", "byte 0: not a RIFF/WAVE file"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, ".wav", "not a RIFF/WAVE file"},
      {"cut inside the samples", std::vector<uint8_t>(good.begin(), good.end() - 3), ".wav",
       "byte 36: 'data' chunk announces 8 bytes, only 5 present (the file is cut short)"},
      {"chunk length past the end", patched(good, 40, 0xFFFFFFFF), ".wav", "cut short"},
      {"no format chunk", riff({dataChunk(pcm)}), ".wav", "no 'fmt ' chunk"},
      {"no data chunk", riff({fmtChunk(mono16)}), ".wav", "no 'data' chunk"},
      {"format chunk too small", riff({shortFmt, dataChunk(pcm)}), ".wav", "'fmt ' chunk is 14 bytes, at least 16 expected"},
      {"compressed samples", withFormat({2, 1, 1000, 16}), ".wav", "sample format 2 is not supported"},
      {"six channels", withFormat({kPcm, 6, 1000, 16}), ".wav", "6 channels; only mono and stereo"},
      {"12-bit PCM", withFormat({kPcm, 1, 1000, 12}), ".wav", "12-bit PCM samples are not supported"},
      {"16-bit float", withFormat({kFloat, 1, 1000, 16}), ".wav", "16-bit float samples are not supported"},
      {"no sample rate", withFormat({kPcm, 1, 0, 16}), ".wav", "sample rate 0 is out of range"},
      {"block size wrong", riff({badAlign, dataChunk(pcm)}), ".wav", "block size 4 does not match 1 channels of 16 bits"},
      {"half a stereo frame", riff({fmtChunk({kPcm, 2, 1000, 16}), dataChunk(encode({0.1f, 0.2f, 0.3f}, 16, false))}), ".wav",
       "'data' chunk holds 6 bytes, not a whole number of 4-byte frames"},
      {"not Ogg Vorbis", good, ".ogg", "byte 0: not an Ogg Vorbis stream"},
      {"unknown kind", good, ".mp3", "unknown kind of sound file"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    Log::clear();
    const std::string path = writeFile(c.bytes, c.ext);
    auto clip = AudioClip::load(path);
    EXPECT_TRUE(clip->empty());
    EXPECT_EQ(clip->length(), 0);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(Log::lines()[0].starts_with("[engine] audio: " + path + ": ")) << Log::lines()[0];
    EXPECT_NE(Log::lines()[0].find(c.says), std::string::npos) << Log::lines()[0];
  }
  Log::clear();
  EXPECT_TRUE(AudioClip::load("/nonexistent/folder/gone.wav")->empty());
  EXPECT_TRUE(Log::seen("[engine] audio: /nonexistent/folder/gone.wav: no such file; the clip is silent"));
}

// --- Sources and their clock ------------------------------------------------

TEST_F(AudioTest, PlayRestartsFromTheStartAndPauseKeepsThePosition) {
  AudioSource& s = source(constantClip(2, 0.5f));
  s.play();
  // Each of these frames lasts 0.1 s, so three of them move the clock to 0.3.
  frames(3);
  EXPECT_NEAR(s.time(), 0.3f, 1e-4);

  s.pause();
  frames(2);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.3f, 1e-4) << "a pause holds the position";
  s.unPause();
  frames(1);
  EXPECT_NEAR(s.time(), 0.4f, 1e-4);

  s.play();
  EXPECT_EQ(s.time(), 0) << "play starts over";
  // Paused at position 0, so the frame after the next play shows that play also lifts the pause:
  // otherwise the clock would stay at 0.
  s.pause();
  s.play();
  EXPECT_TRUE(s.isPlaying()) << "play works after a pause";
  frames(1);
  EXPECT_NEAR(s.time(), 0.1f, 1e-4);

  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
}

// `frames` are steps of 0.1 s, and `time` is the expected clock afterwards. A clip that has ended
// reads 0, not its length.
struct EndCase {
  const char* name;
  bool loop;
  float pitch;
  int frames;
  bool playing;
  float time;
};

TEST_F(AudioTest, PlayingEndsWithTheClipUnlessItLoops) {
  const Asset<AudioClip> oneSecond = constantClip(1, 0.5f);
  // Expected time is frames × 0.1 × pitch, less whole clip lengths when looping. At pitch 3, four
  // frames make 1.2 s: the fourth runs from 0.9 past the end and must carry the remaining 0.2 over
  // instead of restarting at 0.
  const EndCase cases[] = {
      {"just before the end", false, 1, 9, true, 0.9f},
      {"at the end", false, 1, 10, false, 0},
      {"looping, past the end", true, 1, 25, true, 0.5f},
      {"looping, wrapping mid-frame", true, 3, 4, true, 0.2f},
      {"double speed", false, 2, 4, true, 0.8f},
      {"double speed, at its end", false, 2, 5, false, 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& s = source(oneSecond);
    s.loop = c.loop;
    s.setPitch(c.pitch);
    s.play();
    frames(c.frames);
    EXPECT_EQ(s.isPlaying(), c.playing);
    EXPECT_NEAR(s.time(), c.time, 1e-3);
    s.stop();
  }
}

TEST_F(AudioTest, TimeScaleZeroKeepsSoundsGoingButHoldsDelayedPlays) {
  engine.setTimeScale(0);
  AudioSource& s = source(constantClip(0.5f, 0.5f));
  s.play();
  frames(4);
  EXPECT_NEAR(s.time(), 0.4f, 1e-4);
  frames(1);
  EXPECT_FALSE(s.isPlaying()) << "ended in real time";

  // A waiting source counts as playing although its clock stands at 0. With game time stopped, ten
  // frames use up none of the 0.3 s.
  s.playDelayed(0.3f);
  frames(10);
  EXPECT_TRUE(s.isPlaying()) << "waiting";
  EXPECT_EQ(s.time(), 0) << "the delay is in game time";
  engine.setTimeScale(1);
  // Three frames at normal scale consume exactly the delay, so playback itself advances from the
  // next frame on.
  frames(3);
  EXPECT_EQ(s.time(), 0) << "starts at the end of the delay";
  frames(2);
  EXPECT_NEAR(s.time(), 0.2f, 1e-4);
}

TEST_F(AudioTest, OneShotsOverlapTheClipAndEachOther) {
  CaptureOutput& out = capture();
  AudioSource& s = source(constantClip(5, 0.2f));
  const Asset<AudioClip> shot = constantClip(0.25f, 0.3f);
  s.play();
  s.playOneShot(shot);
  s.playOneShot(shot, 0.5f);
  frames(1);
  EXPECT_FLOAT_EQ(out.left(), 0.2f + 0.3f + 0.15f);
  EXPECT_NEAR(s.time(), 0.1f, 1e-4) << "the clip goes on under its one-shots";
  // The 0.25 s one-shots end in the middle of the third block, and the level is read at its last
  // frame, where just the clip remains.
  frames(2);
  EXPECT_FLOAT_EQ(out.left(), 0.2f) << "the one-shots ended";

  s.playOneShot(shot);
  s.playOneShot(shot);
  s.playOneShot(shot);
  s.playOneShot(shot);
  // Unclamped the sum would be 0.2 + 4 × 0.3 = 1.4.
  frames(1);
  EXPECT_FLOAT_EQ(out.left(), 1.0f) << "the sum is clamped";
}

TEST_F(AudioTest, PlayOnAwakePlaysOnEachActivationAndDeactivationSilences) {
  // Starts inactive so that playOnAwake is already set when the object is first activated.
  AudioSource& s = source(constantClip(2, 0.5f), false);
  s.playOnAwake = true;
  AudioSource& quiet = s.object().add<AudioSource>();
  quiet.clip = s.clip;

  s.object().setActive(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FALSE(quiet.isPlaying()) << "without playOnAwake activation does not play";
  frames(3);
  quiet.play();
  s.object().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(quiet.isPlaying());

  s.object().setActive(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.time(), 0) << "from the start again";
  EXPECT_FALSE(quiet.isPlaying()) << "deactivation stopped it for good";
}

TEST_F(AudioTest, ADisabledSourceIsSilentAndIgnoresCalls) {
  CaptureOutput& out = capture();
  AudioSource& s = source(constantClip(2, 0.5f));
  s.loop = true;
  s.play();
  // Lasts 2 s, longer than the test runs, so the silence checked later comes from disabling the
  // source and not from the one-shot ending.
  s.playOneShot(constantClip(2, 0.25f));
  frames(1);
  EXPECT_FLOAT_EQ(out.left(), 0.75f);

  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  s.play();
  s.playOneShot(s.clip);
  EXPECT_TRUE(Log::seen("[engine] audio: Speaker: AudioSource.play ignored: the source is disabled or its object inactive"));
  frames(1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(out.left(), 0);

  s.setEnabled(true);
  frames(1);
  EXPECT_FALSE(s.isPlaying()) << "enabling again does not resume";
  EXPECT_FLOAT_EQ(out.left(), 0);
}

// --- Mixing ---------------------------------------------------------------------

struct LevelCase {
  const char* name;
  int clipRate;
  int channels;
  float volume;
  bool mute;
  float left, right;
};

TEST_F(AudioTest, OutputLevelFollowsTheSourceVolume) {
  CaptureOutput& out = capture();
  const LevelCase cases[] = {
      {"full volume", 1000, 1, 1, false, 0.8f, 0.8f},
      {"half volume", 1000, 1, 0.5f, false, 0.4f, 0.4f},
      {"half volume, clip at half the output rate", 500, 1, 0.5f, false, 0.4f, 0.4f},
      {"half volume, clip at twice the output rate", 2000, 1, 0.5f, false, 0.4f, 0.4f},
      {"stereo at half volume", 1000, 2, 0.5f, false, 0.4f, -0.2f},
      {"muted", 1000, 1, 1, true, 0, 0},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The right level of -0.4 is used by the stereo case alone; a mono clip is expected at the
    // same level on both sides. As the samples are constant, converting the rate must not change
    // the level.
    AudioSource& s = source(constantClip(1, 0.8f, c.clipRate, c.channels, -0.4f));
    s.setVolume(c.volume);
    s.mute = c.mute;
    s.play();
    frames(1);
    // Checks the whole block rather than its end, so gaps at the start or unwritten frames show up
    // too.
    for (size_t i = 0; i < out.block.size(); i += 2) {
      ASSERT_FLOAT_EQ(out.block[i], c.left) << "frame " << i / 2;
      ASSERT_FLOAT_EQ(out.block[i + 1], c.right) << "frame " << i / 2;
    }
    EXPECT_TRUE(s.isPlaying()) << "muted sources play on";
    // A 2000 Hz clip has to use up 200 samples for the 100 output frames, a 500 Hz clip only 50;
    // the clock reads 0.1 s either way.
    EXPECT_NEAR(s.time(), 0.1f, 1e-4) << "played at its own rate";
    s.stop();
  }
}

// --- The sound manager ---------------------------------------------------------

struct VolumeCase {
  float overall, music, effects;
};

TEST_F(AudioTest, SoundManagerVolumesMultiplyIntoWhatItPlaysOnly) {
  CaptureOutput& out = capture();
  SoundManager& sounds = SoundManager::get();
  const Asset<AudioClip> tune = constantClip(10, 0.5f), beep = constantClip(1, 0.4f);
  const VolumeCase cases[] = {{1, 1, 1}, {0.5f, 1, 1}, {1, 0.5f, 0.25f}, {0.5f, 0.5f, 0.5f}, {0, 1, 1}};
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.overall << " " << c.music << " " << c.effects);
    sounds.setOverallVolume(c.overall);
    sounds.setMusicVolume(c.music);
    sounds.setEffectsVolume(c.effects);
    sounds.playMusic(tune, 0.8f);
    frames(1);
    EXPECT_FLOAT_EQ(out.left(), 0.5f * 0.8f * c.overall * c.music);
    // Stopped without a fade, so the next block holds the effects alone.
    sounds.stopMusic();

    sounds.playSound(beep, 0.5f);
    sounds.playUiSound(beep);
    frames(1);
    // 1.5 is the sound's 0.5 plus the interface sound at full volume. With effects at 0.25 that
    // makes 0.4 × 1.5 × 0.25 = 0.15.
    EXPECT_FLOAT_EQ(out.left(), 0.4f * 1.5f * c.overall * c.effects);
    engine.runFrame(0.3f);
    EXPECT_FLOAT_EQ(out.left(), 0.4f * 1.5f * c.overall * c.effects) << "volumes apply to sounds already playing";

    // Sounds are not cut by the next case: let them run out.
    engine.runFrames(3, 0.3f);
    // By now 0.1 + 0.3 + 3 × 0.3 = 1.3 s have passed, more than the 1 s the beeps last. Left
    // running, they would add to the music level of the next case.
    EXPECT_FLOAT_EQ(out.left(), 0);
  }
  sounds.setOverallVolume(0);
  source(tune).play();
  frames(1);
  EXPECT_FLOAT_EQ(out.left(), 0.5f) << "plain sources are not under the manager's volumes";
}

TEST_F(AudioTest, MusicFadesInAndCrossFadesToTheNextTrack) {
  CaptureOutput& out = capture();
  SoundManager& sounds = SoundManager::get();
  const Asset<AudioClip> first = constantClip(10, 0.4f), second = constantClip(10, 0.2f);
  auto level = [&] { return out.block.empty() ? 0.0f : out.block[out.block.size() - 2]; };

  sounds.playMusic(first, 1, true, false, 1.0f);
  frames(5);
  EXPECT_NEAR(level(), 0.4f * 0.5f, 0.005f) << "half way in";
  frames(5);
  EXPECT_NEAR(level(), 0.4f, 0.005f);

  // The last two arguments are the new track's fade-in and the old track's fade-out, in seconds.
  // The second track is therefore at full level at once while the first takes 0.5 s to go.
  sounds.playMusic(second, 1, true, false, 0, 0.5f);
  EXPECT_EQ(sounds.music(), second.get());
  frames(2);
  // After 0.2 s of the 0.5 s fade, 60% of the first track is left: 0.2 + 0.24 = 0.44.
  EXPECT_NEAR(level(), 0.2f + 0.4f * 0.6f, 0.005f) << "the first fades under the second";
  frames(4);
  EXPECT_NEAR(level(), 0.2f, 1e-6) << "the first is gone";

  // The 1 s fade-in makes a restart visible: the level after one frame would be near 0.02 instead
  // of 0.2.
  sounds.playMusic(second, 1, true, false, 1.0f);
  frames(1);
  EXPECT_FLOAT_EQ(level(), 0.2f) << "asking for the same track again does not restart it";

  sounds.stopMusic(0.5f);
  // False as soon as the stop is asked for, while the fade is still to be heard; six frames then
  // outlast its 0.5 s.
  EXPECT_FALSE(sounds.musicPlaying());
  frames(6);
  EXPECT_NEAR(level(), 0, 1e-6);
}

TEST_F(AudioTest, ASceneLoadStopsItsMusicButNotMusicKeptAcrossLoads) {
  // Written empty just to obtain a unique path in the test folder. The next statement opens it
  // again with the real text and closes it before the load.
  const std::string scene = writeFile({}, ".json");
  std::ofstream(scene) << R"({ "objects": [ { "id": 1, "name": "Radio", "components": [
      { "type": "AudioSource", "clip": "audio/click.wav", "volume": 0.5, "playOnAwake": true } ] } ] })";
  SoundManager& sounds = SoundManager::get();
  const Asset<AudioClip> tune = constantClip(10, 0.5f);

  // The last argument, true here and false further down, decides whether the music survives a
  // scene load.
  sounds.playMusic(tune, 1, true, true);
  ASSERT_TRUE(engine.scenes().loadFileNow(scene, "radio"));
  EXPECT_EQ(sounds.music(), tune.get()) << "kept across the load";
  auto* radio = world().findByName("Radio")->get<AudioSource>();
  EXPECT_TRUE(radio->isPlaying()) << "playOnAwake from the scene file";
  EXPECT_FLOAT_EQ(radio->volume(), 0.5f);
  EXPECT_EQ(radio->clip.get()->name(), "click");

  // A new clip, not `tune`: asking for the track already playing does not restart it, so this
  // makes it a real change of track.
  sounds.playMusic(constantClip(10, 0.5f), 1, true, false);
  ASSERT_TRUE(engine.scenes().loadFileNow(scene, "radio"));
  EXPECT_FALSE(sounds.musicPlaying()) << "the scene's music ends with it";
}

// --- Playthrough scripts -------------------------------------------------------

TEST_F(AudioTest, ScriptsExpectPlayingOrSilentSources) {
  AudioSource& s = source(constantClip(0.5f, 0.5f));
  // Every script gets a runner of its own but shares the engine, so the source's state carries
  // over from one script to the next. A script that fails to load returns its result the same way
  // as one that ran.
  auto run = [&](const char* script) {
    ScriptRunner runner(engine, 10);
    if (!runner.load(script, "t.play")) return runner.result();
    return runner.run(100);
  };
  s.play();
  // The clip lasts 0.5 s, so it falls silent inside the 0.6 s limit.
  EXPECT_EQ(run("expect playing Speaker\nwait until silent Speaker within 0.6").exitCode, 0);
  s.play();
  EXPECT_EQ(run("wait 0.2\nexpect silent Speaker").reason, "t.play:2: expected 'Speaker' AudioSource silent, found playing '" +
                                                                    s.clip.get()->name() + "' at 0.2 s");
  // Holds the position the previous script reached, which is why the next message still says 0.2
  // s.
  s.pause();
  EXPECT_EQ(run("expect playing Speaker").reason,
            "t.play:1: expected 'Speaker' AudioSource playing, found paused '" + s.clip.get()->name() + "' at 0.2 s");
  world().createObject("Lamp");
  // Lamp has no AudioSource to ask about, which is reported with exit code 2.
  EXPECT_EQ(run("expect playing Lamp").exitCode, 2);
}

}  // namespace
}  // namespace plat

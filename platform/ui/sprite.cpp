/*
 * Loads a sprite by checking the first 24 bytes of its PNG file and taking the size from them.
 * `load` resolves the content path, and on failure logs the reason and returns null, dropping the
 * half-filled sprite.
 */
#include "platform/ui/sprite.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/core/content.h"
#include "platform/log/log.h"

namespace plat {

namespace {
uint32_t bigEndian32(const unsigned char* p) {
  // PNG stores numbers high byte first. Each byte is widened before shifting, since 0x80 or more
  // shifted by 24 would not fit a signed int.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

bool readPngSize(const std::string& file, int& width, int& height, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // A short read leaves zeros in `head`, so the byte count is checked as well as the content.
  if (in.gcount() < 8 || !std::equal(signature, signature + 8, head.begin())) {
    error = "not a PNG file (bad signature at byte 0)";
    return false;
  }
  if (in.gcount() < 24 || std::string(head.begin() + 12, head.begin() + 16) != "IHDR") {
    error = "broken PNG header (no IHDR chunk at byte 8)";
    return false;
  }
  uint32_t w = bigEndian32(&head[16]), h = bigEndian32(&head[20]);
  // The upper limit makes the casts to int below lossless. The outputs are written only after
  // every check has passed.
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) {
    error = "bad PNG size " + std::to_string(w) + "x" + std::to_string(h) + " at byte 16";
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::shared_ptr<const Sprite> AssetLoader<Sprite>::load(const std::string& path) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  std::string error;
  if (!readPngSize(Content::resolve(path), sprite->width, sprite->height, error)) {
    Log::engine("sprite " + path + ": " + error);
    return nullptr;
  }
  return sprite;
}

}  // namespace plat

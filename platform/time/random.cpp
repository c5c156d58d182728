#include "platform/time/random.h"

#include <cmath>

namespace plat {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;  // any odd number; fixed for all seeds

}  // namespace

Random::Random(uint64_t seed) { this->seed(seed); }

void Random::seed(uint64_t seed) {
  state_ = 0;
  nextUint();
  state_ += seed;
  nextUint();
}

uint32_t Random::nextUint() {
  uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint32_t Random::below(uint32_t n) {
  // Draws under 2^32 mod n would make the low results more likely; skip them.
  uint32_t threshold = (0u - n) % n;
  for (;;) {
    uint32_t r = nextUint();
    if (r >= threshold) return r % n;
  }
}

int Random::rangeInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<uint32_t>(int64_t{maxExclusive} - minInclusive);
  return static_cast<int>(int64_t{minInclusive} + below(span));
}

int Random::rangeIntInclusive(int minInclusive, int maxInclusive) {
  if (maxInclusive < minInclusive) return minInclusive;
  int64_t span = int64_t{maxInclusive} - minInclusive + 1;
  if (span > UINT32_MAX) return static_cast<int>(int64_t{minInclusive} + nextUint());  // every int
  return static_cast<int>(int64_t{minInclusive} + below(static_cast<uint32_t>(span)));
}

float Random::range(float minInclusive, float maxInclusive) {
  // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable, and
  // std::lerp is exact at the ends, so both bounds can come out.
  float t = static_cast<float>(nextUint() >> 8) / 16777215.0f;
  return std::lerp(minInclusive, maxInclusive, t);
}

float Random::value01() { return static_cast<float>(nextUint() >> 8) * (1.0f / 16777216.0f); }

Random& Random::global() {
  static Random instance;
  return instance;
}

}  // namespace plat

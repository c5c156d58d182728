#pragma once
// Seedable random numbers that come out the same on every platform and
// compiler for the same seed, so replays and scripted runs repeat exactly.
// The generator is PCG32 (XSH-RR); ranges are drawn without modulo bias.
#include <cstdint>

namespace plat {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed);
  void seed(uint64_t seed);

  // 32 uniformly random bits.
  uint32_t nextUint();
  // [min, max); returns min when max <= min.
  int rangeInt(int minInclusive, int maxExclusive);
  // [min, max]; returns min when max < min.
  int rangeIntInclusive(int minInclusive, int maxInclusive);
  // [min, max], both ends reachable. Reversed bounds give values between them.
  float range(float minInclusive, float maxInclusive);
  // [0, 1).
  float value01();

  // The game-wide generator. Not for use from several threads at once.
  static Random& global();

 private:
  // Uniform in [0, n), n > 0.
  uint32_t below(uint32_t n);

  uint64_t state_ = 0;
};

}  // namespace plat

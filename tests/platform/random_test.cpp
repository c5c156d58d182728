/*
 * Pins down the random generator's exact output and the limits of its ranges. Tests with fixed
 * seeds compare sequences or gather many draws and check bounds, coverage and proportions, so a
 * result repeats from run to run. The global generator is shared state, and its test seeds it
 * before drawing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/time/random.h"

namespace plat {
namespace {

// Takes the generator by reference, so the draws advance the caller's and a second call continues
// the sequence.
std::vector<uint32_t> firstDraws(Random& rng, int count) {
  std::vector<uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(rng.nextUint());
  return out;
}

TEST(TimeRandom, SameSeedGivesTheSameSequenceOnEveryPlatform) {
  // Pinned outputs: saves and replays depend on these never changing.
  Random rng(42);
  EXPECT_EQ(firstDraws(rng, 4),
            (std::vector<uint32_t>{0xc2f57bd6u, 0x6b07c4a9u, 0x72b7b29bu, 0x44215383u}));
  Random byDefault;
  EXPECT_EQ(firstDraws(byDefault, 2), (std::vector<uint32_t>{0xc851a236u, 0x87ac12beu}));
  Random ranges(7);
  std::vector<int> dice;
  // The upper end is exclusive, so this gives the faces 1 to 6.
  for (int i = 0; i < 8; ++i) dice.push_back(ranges.rangeInt(1, 7));
  EXPECT_EQ(dice, (std::vector<int>{4, 1, 3, 1, 5, 6, 1, 5}));
}

TEST(TimeRandom, ReseedingRestartsTheSequence) {
  Random a(1234), b(99);
  std::vector<uint32_t> first = firstDraws(a, 16);
  // b starts from another seed and a has already drawn 16 numbers, so seeding must replace the
  // whole state in both.
  b.seed(1234);
  EXPECT_EQ(firstDraws(b, 16), first);
  a.seed(1234);
  EXPECT_EQ(firstDraws(a, 16), first);
  Random other(1235);
  EXPECT_NE(firstDraws(other, 16), first);
}

TEST(TimeRandom, IntegerRangesReachBothEndsAndNeverLeave) {
  struct Case {
    int lo, hi;
    bool inclusive;
  };
  const Case cases[] = {
      {0, 6, false}, {-3, 3, true}, {10, 11, false}, {-5, -5, true}, {INT_MAX - 3, INT_MAX, true},
      {INT_MIN, INT_MIN + 4, false},
  };
  Random rng(2024);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lo) + (c.inclusive ? " ..= " : " ..< ") + std::to_string(c.hi));
    // The largest value allowed: 5 for the exclusive range 0 to 6, and 3 for the inclusive range
    // -3 to 3.
    int last = c.inclusive ? c.hi : c.hi - 1;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = c.inclusive ? rng.rangeIntInclusive(c.lo, c.hi) : rng.rangeInt(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, last);
      seen.insert(v);
    }
    // No range here holds more than 7 values, so 2000 draws practically surely meet each one. The
    // sum is done in 64 bits to stay clear of int overflow.
    EXPECT_EQ(seen.size(), static_cast<size_t>(int64_t{last} - c.lo + 1));
  }
}

TEST(TimeRandom, EmptyOrReversedIntegerRangesGiveTheMinimum) {
  Random rng;
  EXPECT_EQ(rng.rangeInt(5, 5), 5);
  EXPECT_EQ(rng.rangeInt(5, -100), 5);
  EXPECT_EQ(rng.rangeIntInclusive(5, 4), 5);
  EXPECT_EQ(rng.rangeIntInclusive(5, 5), 5);
}

TEST(TimeRandom, FullIntRangeCoversBothSigns) {
  Random rng(3);
  int negative = 0;
  // This range has 2^32 values, a count that doesn't fit in 32 bits. About 500 of the draws should
  // be negative.
  for (int i = 0; i < 1000; ++i) negative += rng.rangeIntInclusive(INT_MIN, INT_MAX) < 0;
  EXPECT_GT(negative, 400);
  EXPECT_LT(negative, 600);
}

TEST(TimeRandom, LargeRangesHaveNoModuloBias) {
  // 3 * 2^30 values: reducing 32 random bits with a plain modulo would make
  // the lowest third twice as likely as the rest (1/2 of draws, not 1/3).
  const int lo = INT_MIN;
  // Works out as 2^30 - 1, computed in 64 bits because 3 * 2^30 overflows an int.
  const int hi = static_cast<int>(int64_t{INT_MIN} + 3 * (int64_t{1} << 30) - 1);
  const int64_t thirdEnd = int64_t{lo} + (int64_t{1} << 30);
  Random rng(77);
  const int draws = 30000;
  int lowThird = 0;
  for (int i = 0; i < draws; ++i) lowThird += rng.rangeIntInclusive(lo, hi) < thirdEnd;
  // The spread of this share is about 0.003, so 0.02 leaves ample room for chance while a biased
  // 0.5 fails clearly.
  EXPECT_NEAR(lowThird / static_cast<double>(draws), 1.0 / 3.0, 0.02);
}

TEST(TimeRandom, FloatRangesStayInBounds) {
  Random rng(5);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 20000; ++i) {
    float u = rng.value01();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    lowest = std::min(lowest, u);
    highest = std::max(highest, u);

    float r = rng.range(-2.5f, 0.1f);
    ASSERT_GE(r, -2.5f);
    // The upper end is allowed here, unlike for value01() above.
    ASSERT_LE(r, 0.1f);
    // Reversed float ends still span the interval between them, whereas reversed integer ends give
    // the first argument.
    float reversed = rng.range(3.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 3.0f);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(rng.range(4.0f, 4.0f), 4.0f);
}

TEST(TimeRandom, GlobalIsOneSharedGenerator) {
  Random& g = Random::global();
  EXPECT_EQ(&g, &Random::global());
  g.seed(11);
  uint32_t first = g.nextUint();
  // Seeds through a fresh call after g has drawn, so the sequence restarts only if both names
  // reach the same state.
  Random::global().seed(11);
  EXPECT_EQ(Random::global().nextUint(), first);
}

}  // namespace
}  // namespace plat

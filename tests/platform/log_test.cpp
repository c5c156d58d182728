/*
 * Exercises the static Log through its public calls: storing lines, looking them up, dropping old
 * ones, notifying a listener and echoing to stderr. Lines, capacity, echo flag and listener
 * outlive a single test, so the fixture resets all four before and after each one, and no test
 * depends on which ran before it.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  // The listener must go too: one test installs a lambda that captures a local vector by
  // reference, which would dangle once that test returns.
  static void reset() {
    Log::clear();
    Log::setCapacity(10000);
    Log::setEcho(false);
    Log::setListener({});
  }
};

TEST_F(LogTest, FindsLinesWholeByPrefixAndByCount) {
  Log::write("door opened");
  Log::engine("audio: device lost");
  Log::write("door opened");

  EXPECT_TRUE(Log::seen("door opened"));
  EXPECT_FALSE(Log::seen("door"));  // only whole lines
  EXPECT_TRUE(Log::seen("[engine] audio: device lost"));
  EXPECT_FALSE(Log::seen("audio: device lost"));
  EXPECT_TRUE(Log::seenPrefix("[engine] audio:"));
  EXPECT_FALSE(Log::seenPrefix("audio:"));
  // Equal lines are stored separately, so the repeated write counts twice.
  EXPECT_EQ(Log::count("door opened"), 2u);
  EXPECT_EQ(Log::count("door"), 0u);

  Log::clear();
  EXPECT_TRUE(Log::lines().empty());
  EXPECT_FALSE(Log::seen("door opened"));
}

TEST_F(LogTest, RingDropsTheOldestLines) {
  Log::setCapacity(3);
  for (int i = 1; i <= 5; ++i) Log::write("line " + std::to_string(i));
  EXPECT_EQ(std::vector<std::string>(Log::lines().begin(), Log::lines().end()),
            (std::vector<std::string>{"line 3", "line 4", "line 5"}));

  Log::setCapacity(1);  // shrinking drops at once
  EXPECT_EQ(std::vector<std::string>(Log::lines().begin(), Log::lines().end()),
            std::vector<std::string>{"line 5"});
}

TEST_F(LogTest, ListenerHearsEveryStoredLineUntilRemoved) {
  std::vector<std::string> heard;
  Log::setListener([&](std::string_view line) { heard.emplace_back(line); });
  Log::write("one");
  Log::engine("two");
  Log::setListener({});
  Log::write("three");
  EXPECT_EQ(heard, (std::vector<std::string>{"one", "[engine] two"}));
}

TEST_F(LogTest, ListenerMayWriteToTheLogItself) {
  Log::setListener([](std::string_view line) {
    // The condition ends the exchange: a nested write of "pong" gets no answer.
    if (line == "ping") Log::write("pong");
  });
  Log::write("ping");
  EXPECT_TRUE(Log::seen("pong"));
}

TEST_F(LogTest, EchoesToStderrOnlyWhenAsked) {
  testing::internal::CaptureStderr();
  Log::write("quiet");
  Log::setEcho(true);
  Log::engine("loud");
  // Capture began before "quiet" was written, so the exact match also proves that line stayed off
  // stderr.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[engine] loud\n");
}

}  // namespace
}  // namespace plat

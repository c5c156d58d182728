// wait, timescale, clock.
#include <cmath>

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/runner/builtin_commands.h"
#include "platform/time/datetime.h"

namespace plat::builtin {
namespace {

// Seconds that `wait until` allows when the line has no "within".
constexpr double kDefaultWithin = 10;

std::string secondsText(double s) { return formatFloat(static_cast<float>(s)) + " s"; }

// Answers nextFrame() for `frames` frames, counted from its first call.
ScriptStep waitFrames(std::function<int64_t(const ScriptContext&)> frames) {
  // `mutable` lets the step remember its end frame between calls. The length is a function because
  // a wait in seconds needs the running script's frame rate.
  return [frames, end = int64_t(-1)](ScriptContext& ctx) mutable {
    auto now = static_cast<int64_t>(ctx.frame());
    // A negative end marks the first call. A wait of 3 begun at frame 10 ends at 13: frames 10, 11
    // and 12 answer nextFrame() and 13 is done. A wait of 0 is done at once.
    if (end < 0) end = now + frames(ctx);
    return now < end ? StepResult::nextFrame() : StepResult::done();
  };
}

// Word 0 is "until" and is known to be there. The words between it and an optional closing "within
// SECONDS" form an expectation, read by the same readCheck that `expect` uses.
ScriptStep waitUntil(ScriptArgs& args) {
  double within = kDefaultWithin;
  size_t end = args.count();
  // Only the second to last word is compared, so "within" anywhere earlier stays part of the
  // expectation. The size test keeps end - 2 from wrapping round.
  if (end >= 2 && args.word(end - 2) == "within") {
    if (!args.number(end - 1, "the seconds after 'within'", within)) return {};
    if (within < 0) {
      args.fail("'within' takes seconds of 0 or more");
      return {};
    }
    end -= 2;
  }
  // Drops "until" and, through the shortened `end`, the limit.
  ScriptArgs words = args.slice(1, end);
  Check check = readCheck(words);
  if (!check) return {};
  return [check, within, deadline = int64_t(-1)](ScriptContext& ctx) mutable {
    auto now = static_cast<int64_t>(ctx.frame());
    // Set on the first run, so time spent on earlier lines does not count. If framesFor gives 600,
    // a wait begun at frame 100 is tested up to and including frame 700; "within 0" is tested
    // once.
    if (deadline < 0) deadline = now + ctx.framesFor(within);
    Outcome outcome = check.test(ctx);
    if (outcome.kind == Outcome::Kind::Holds) {
      ctx.trace("holds: " + check.expected);
      return StepResult::done();
    }
    // An Error ends the wait at once instead of using up the time limit.
    if (outcome.kind == Outcome::Kind::Error) return StepResult::error(outcome.text);
    // Differs, or the object is not there yet: try again next frame.
    if (now < deadline) return StepResult::nextFrame();
    // The message quotes what the last test found, not earlier values.
    std::string message = "expected " + check.expected + " within " + secondsText(within) + ", found " + outcome.text;
    ctx.trace("fails: " + message);
    return StepResult::failed(message);
  };
}

ScriptStep parseWait(ScriptArgs& args) {
  // Must come before the word count check, which allows two words at most and would refuse nearly
  // every expectation.
  if (args.word(0) == "until") return waitUntil(args);
  constexpr const char* usage = "wait SECONDS | wait N frames | wait until EXPECTATION [within SECONDS]";
  if (!args.wantCount(1, 2, usage)) return {};
  // A second word can only be the unit, so "wait 2" means seconds and "wait 2 frames" means
  // frames.
  bool inFrames = args.count() == 2;
  if (inFrames && args.word(1) != "frames" && args.word(1) != "frame") {
    args.fail(std::string("usage: ") + usage);
    return {};
  }
  double amount = 0;
  if (!args.number(0, inFrames ? "the frame count" : "the seconds", amount)) return {};
  // Seconds may be fractional, frames may not. The upper limit keeps the cast to int64_t and the
  // later addition to the current frame well inside their range.
  if (amount < 0 || (inFrames && (amount != std::floor(amount) || amount > 1e12))) {
    args.fail(inFrames ? "a frame count is a whole number of 0 or more (at most 10^12)"
                       : "cannot wait a negative time");
    return {};
  }
  if (inFrames) return waitFrames([frames = static_cast<int64_t>(amount)](const ScriptContext&) { return frames; });
  return waitFrames([amount](const ScriptContext& ctx) { return ctx.framesFor(amount); });
}

ScriptStep parseTimescale(ScriptArgs& args) {
  double scale = 0;
  if (!args.wantCount(1, 1, "timescale SCALE") || !args.number(0, "the time scale", scale)) return {};
  // 0 is accepted; only negative scales are refused.
  if (scale < 0) {
    args.fail("the time scale is 0 or more");
    return {};
  }
  return [scale](ScriptContext& ctx) {
    ctx.engine().setTimeScale(static_cast<float>(scale));
    return StepResult::done();
  };
}

// "25h", "30m", "10s", "2d", "-1.5h" in seconds.
bool readDuration(ScriptArgs& args, size_t i, double& seconds) {
  // Each unit is its last letter and its length in seconds.
  static constexpr std::pair<char, double> kUnits[] = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
  const std::string& word = args.word(i);
  for (auto [unit, scale] : kUnits) {
    double amount = 0;
    // At least two characters are needed, so a lone "h" is refused. For "-1.5h" the number is -1.5
    // and the result -1.5 * 3600 = -5400 seconds.
    if (word.size() >= 2 && word.back() == unit &&
        readNumber(std::string_view(word).substr(0, word.size() - 1), amount)) {
      seconds = amount * scale;
      return true;
    }
  }
  return args.fail("expected a duration such as 25h, 30m, 10s or 2d, not '" + word + "'");
}

ScriptStep parseClock(ScriptArgs& args) {
  constexpr const char* usage = "clock set 2027-01-02T10:00:00.0000000+01:00 | clock advance 25h";
  if (!args.wantCount(2, 2, usage)) return {};
  if (args.word(0) == "set") {
    // Parsed while loading, so a badly written time stops the script before it starts.
    std::optional<DateTime> time = DateTime::parseRoundTrip(args.word(1));
    if (!time) {
      args.fail("cannot read the time '" + args.word(1) + "' (write it as 2027-01-02T10:00:00.0000000+01:00)");
      return {};
    }
    return [t = *time](ScriptContext&) {
      WallClock::setFixed(t);
      return StepResult::done();
    };
  }
  if (args.word(0) == "advance") {
    double seconds = 0;
    // The sign is not checked, so "clock advance -1h" hands a negative number of seconds to the
    // clock.
    if (!readDuration(args, 1, seconds)) return {};
    return [seconds](ScriptContext&) {
      // A clock still on the system time is pinned first, so that it moves.
      if (!WallClock::isFixed()) WallClock::setFixed(WallClock::now());
      WallClock::advance(seconds);
      return StepResult::done();
    };
  }
  args.fail(std::string("usage: ") + usage);
  return {};
}

}  // namespace

void addTimeCommands(CommandTable& table) {
  table["wait"] = parseWait;
  table["timescale"] = parseTimescale;
  table["clock"] = parseClock;
}

}  // namespace plat::builtin

// Playthrough script commands for fingers, the mouse and tilt: touch, tap,
// hold, swipe, mouse, scroll, tilt (see docs/playtests.md). Points are screen
// pixels, origin bottom-left.
#include <cmath>
#include <string>

#include "platform/core/node.h"
#include "platform/display/display.h"
#include "platform/input/input_module.h"
#include "platform/runner/script_commands.h"

namespace plat {
namespace {

// Taken when a swipe is written without its `over SECONDS` part.
constexpr double kDefaultSwipeSeconds = 0.25;
// The highest id a touch command accepts, so a script can name 32 fingers, 0 to 31.
constexpr int kMaxFingerId = 31;

std::string pointText(Vec2 p) { return "(" + formatFloat(p.x) + ", " + formatFloat(p.y) + ")"; }

// Takes two neighbouring arguments, x at `first` and y at `first` + 1, and writes `out` only when
// both are numbers. Whether the point lies on the screen is left to offScreen when the step runs.
bool readPoint(ScriptArgs& args, size_t first, Vec2& out) {
  double x = 0, y = 0;
  if (!args.number(first, "the x (pixels)", x) || !args.number(first + 1, "the y (pixels)", y)) return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

// Zero passes: fingerAlong turns it into a single step.
bool readSeconds(ScriptArgs& args, size_t i, const char* what, double& out) {
  if (!args.number(i, what, out)) return false;
  if (out < 0) return args.fail(std::string(what) + " cannot be negative");
  return true;
}

bool readFinger(ScriptArgs& args, size_t i, int& out) {
  double id = 0;
  if (!args.number(i, "the finger id", id)) return false;
  // Arguments are read as doubles, so a fraction has to be turned down here: 2.5 differs from its
  // floor, 2. After this test the cast to int loses nothing.
  if (id < 0 || id > kMaxFingerId || id != std::floor(id))
    return args.fail("a finger id is a whole number in 0.." + std::to_string(kMaxFingerId));
  out = static_cast<int>(id);
  return true;
}

// Empty when the point lies on the screen, else what is wrong.
std::string offScreen(Vec2 p) {
  // The size is read at each call, so a step is checked against the display as it is when the step
  // runs. Both edges count as on the screen: at a width of 800, x = 0 and x = 800 pass and 801
  // does not.
  auto w = static_cast<float>(Display::width()), h = static_cast<float>(Display::height());
  if (p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h) return {};
  return "the point " + pointText(p) + " is off the " + std::to_string(Display::width()) + "x" +
         std::to_string(Display::height()) + " screen";
}

// The lowest finger id that is not on the screen.
int freeFinger(const InputModule& input) {
  // With fingers 0 and 1 down this gives 2; with only finger 1 down it gives 0. A tap or swipe
  // therefore leaves alone a finger that an earlier touch command still holds.
  int id = 0;
  while (input.reportedPosition(id)) ++id;
  return id;
}

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Checks the wording while parsing and leaves what depends on the running game to the returned
// step. `action` is a reference here, but the capture copies the string, so the step owns what it
// needs.
ScriptStep parseTouch(ScriptArgs& args) {
  constexpr const char* usage = "touch down|move ID X Y | touch up ID";
  const std::string& action = args.word(0);
  if (action != "down" && action != "move" && action != "up") {
    args.fail("touch takes down, move or up, not '" + action + "'");
    return {};
  }
  bool up = action == "up";
  int id = 0;
  Vec2 p;
  // The count includes the action word: `touch up 3` has 2 arguments, `touch down 3 100 200` has
  // 4.
  if (!args.wantCount(up ? 2 : 4, up ? 2 : 4, usage) || !readFinger(args, 1, id)) return {};
  if (!up && !readPoint(args, 2, p)) return {};
  return [action, id, p](ScriptContext& ctx) {
    InputModule& input = InputModule::ensure(ctx.engine());
    // Known only when the step runs, since the steps before it decide which fingers are down.
    bool down = input.reportedPosition(id).has_value();
    if (action == "down" && down) return StepResult::error("finger " + std::to_string(id) + " is already down");
    if (action != "down" && !down) return StepResult::error("finger " + std::to_string(id) + " is not down");
    // Leaves before the screen check, because no point was read for `up` and `p` holds nothing
    // from the script.
    if (action == "up") {
      input.releasePointer(id);
      return StepResult::done();
    }
    if (std::string bad = offScreen(p); !bad.empty()) return StepResult::error(bad);
    // Down and move make the same report; the two checks above are what tells them apart.
    input.reportPointer(id, p, true);
    return StepResult::done();
  };
}

ScriptStep parseTap(ScriptArgs& args) {
  Vec2 p;
  if (!args.wantCount(2, 2, "tap X Y") || !readPoint(args, 0, p)) return {};
  return [p](ScriptContext& ctx) {
    if (std::string bad = offScreen(p); !bad.empty()) return StepResult::error(bad);
    InputModule& input = InputModule::ensure(ctx.engine());
    // Two reports: the finger is down for one frame and up in the next.
    int id = freeFinger(input);
    input.reportPointer(id, p, true);
    input.reportPointer(id, p, false);
    return StepResult::done();
  };
}

// A finger that comes down, follows `path` (0..1 -> point) for `seconds` of
// frames, and lifts at its end.
ScriptStep fingerAlong(std::function<Vec2(float)> path, Vec2 from, Vec2 to, double seconds) {
  // What the step remembers from one call to the next: `finger` stays -1 until the first call has
  // put a finger down, and `step` then counts the calls up to `steps`.
  struct Run {
    int finger = -1;
    int64_t step = 0, steps = 0;
  };
  // The lambda is mutable because it advances its own `run` each time it is called.
  return [path, from, to, seconds, run = Run{}](ScriptContext& ctx) mutable {
    InputModule& input = InputModule::ensure(ctx.engine());
    if (run.finger < 0) {
      // Testing the two ends is enough for the paths used here, a fixed point and a straight line:
      // the screen is a rectangle, so whatever lies between two points on it is on it too.
      for (Vec2 p : {from, to})
        if (std::string bad = offScreen(p); !bad.empty()) return StepResult::error(bad);
      run.finger = freeFinger(input);
      // At least one step, so that the division for `t` is never by zero. With 0 seconds the
      // finger comes down at the start, then reaches the end and lifts on the next call.
      run.steps = std::max<int64_t>(1, ctx.framesFor(seconds));
      input.reportPointer(run.finger, path(0), true);
      return StepResult::nextFrame();
    }
    // With 15 steps, the first call put the finger down at path(0) and the next 15 report t =
    // 1/15, 2/15 and so on up to exactly 1, where the finger also lifts.
    ++run.step;
    float t = static_cast<float>(run.step) / static_cast<float>(run.steps);
    input.reportPointer(run.finger, path(t), true);
    if (run.step < run.steps) return StepResult::nextFrame();
    input.releasePointer(run.finger);
    run = Run{};  // a step may be run again
    return StepResult::done();
  };
}

ScriptStep parseHold(ScriptArgs& args) {
  Vec2 p;
  double seconds = 0;
  if (!args.wantCount(3, 3, "hold X Y SECONDS") || !readPoint(args, 0, p) ||
      !readSeconds(args, 2, "the seconds to hold", seconds))
    return {};
  // A hold is a movement that goes nowhere: the path ignores its argument, and the one point
  // serves as both ends.
  return fingerAlong([p](float) { return p; }, p, p, seconds);
}

ScriptStep parseSwipe(ScriptArgs& args) {
  constexpr const char* usage = "swipe X1 Y1 X2 Y2 [over SECONDS]";
  Vec2 from, to;
  double seconds = kDefaultSwipeSeconds;
  if (!args.wantCount(4, 6, usage) || !readPoint(args, 0, from) || !readPoint(args, 2, to)) return {};
  // wantCount lets 5 arguments through as well, so `swipe 1 2 3 4 over`, with no number at the
  // end, has to be caught here.
  if (args.count() > 4) {
    if (args.count() != 6 || args.word(4) != "over") {
      args.fail(std::string("usage: ") + usage);
      return {};
    }
    if (!readSeconds(args, 5, "the seconds after 'over'", seconds)) return {};
  }
  return fingerAlong([from, to](float t) { return lerp(from, to, t); }, from, to, seconds);
}

ScriptStep parseMouse(ScriptArgs& args) {
  const std::string& action = args.word(0);
  // Handled first because it takes three arguments, while down and up take two.
  if (action == "move") {
    Vec2 p;
    if (!args.wantCount(3, 3, "mouse move X Y") || !readPoint(args, 1, p)) return {};
    return [p](ScriptContext& ctx) {
      if (std::string bad = offScreen(p); !bad.empty()) return StepResult::error(bad);
      InputModule::ensure(ctx.engine()).setMousePosition(p);
      return StepResult::done();
    };
  }
  if (action != "down" && action != "up") {
    args.fail("mouse takes down, up or move, not '" + action + "'");
    return {};
  }
  double button = 0;
  if (!args.wantCount(2, 2, "mouse down|up BUTTON") || !args.number(1, "the button", button)) return {};
  // Comparing the double with whole numbers also rules out fractions such as 0.5, so the cast
  // below is exact.
  if (button != 0 && button != 1 && button != 2) {
    args.fail("a mouse button is 0 (left), 1 (right) or 2 (middle)");
    return {};
  }
  // Unlike touch, this does not ask whether the button is already in that state, so a repeated
  // `mouse down 0` is no script error.
  return [held = action == "down", b = static_cast<int>(button)](ScriptContext& ctx) {
    InputModule::ensure(ctx.engine()).setMouseButton(b, held);
    return StepResult::done();
  };
}

ScriptStep parseScroll(ScriptArgs& args) {
  double notches = 0;
  if (!args.wantCount(1, 1, "scroll NOTCHES") || !args.number(0, "the wheel notches", notches)) return {};
  return [notches](ScriptContext& ctx) {
    // Only the vertical part is set. Fractions and negative numbers are passed on as written.
    InputModule::ensure(ctx.engine()).addMouseScroll({0, static_cast<float>(notches)});
    return StepResult::done();
  };
}

ScriptStep parseTilt(ScriptArgs& args) {
  double x = 0, y = 0, z = 0;
  if (!args.wantCount(3, 3, "tilt X Y Z") || !args.number(0, "x (g)", x) || !args.number(1, "y (g)", y) ||
      !args.number(2, "z (g)", z))
    return {};
  Vec3 g{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  return [g](ScriptContext& ctx) {
    InputModule::ensure(ctx.engine()).setAcceleration(g);
    return StepResult::done();
  };
}

// The initialiser makes the add calls during static initialisation, so no other code has to call a
// setup function; the bool itself carries no information.
const bool registered = [] {
  ScriptCommands::add("touch", parseTouch);
  ScriptCommands::add("tap", parseTap);
  ScriptCommands::add("hold", parseHold);
  ScriptCommands::add("swipe", parseSwipe);
  ScriptCommands::add("mouse", parseMouse);
  ScriptCommands::add("scroll", parseScroll);
  ScriptCommands::add("tilt", parseTilt);
  return true;
}();

}  // namespace
}  // namespace plat

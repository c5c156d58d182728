// activate, deactivate, teleport, move.
#include <algorithm>
#include <cstdint>

#include "platform/runner/builtin_commands.h"
#include "platform/scene/transform.h"

namespace plat::builtin {
namespace {

// Reads words i to i + 2, so the caller checks the word count first. `out` is written only once
// all three numbers are read.
bool readVec3(ScriptArgs& args, size_t i, Vec3& out) {
  double x = 0, y = 0, z = 0;
  if (!args.number(i, "x", x) || !args.number(i + 1, "y", y) || !args.number(i + 2, "z", z)) return false;
  out = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  return true;
}

// Runs `act` on the object at `path` at once; a missing object is an error.
template <class Act>
ScriptStep onObject(std::string path, Act act) {
  return [path = std::move(path), act](ScriptContext& ctx) {
    // Looked up when the step runs, not when the script loads, so a path may name an object that
    // appears only later.
    SceneObject* object = ctx.find(path);
    if (!object) return StepResult::error(ctx.missing(path));
    act(*object);
    return StepResult::done();
  };
}

// Binds the flag into a parser, which lets `activate` and `deactivate` share one body and differ
// only in their usage text.
CommandParser activation(bool active) {
  return [active](ScriptArgs& args) -> ScriptStep {
    if (!args.wantCount(1, 1, active ? "activate PATH" : "deactivate PATH")) return {};
    return onObject(args.word(0), [active](SceneObject& o) { o.setActive(active); });
  };
}

ScriptStep parseTeleport(ScriptArgs& args) {
  Vec3 to;
  if (!args.wantCount(4, 4, "teleport PATH X Y Z") || !readVec3(args, 1, to)) return {};
  return onObject(args.word(0), [to](SceneObject& o) { o.transform().setPosition(to); });
}

ScriptStep parseMove(ScriptArgs& args) {
  constexpr const char* usage = "move PATH DX DY DZ [over SECONDS]";
  Vec3 delta;
  double over = 0;
  // The count alone lets five words through; the test below turns them away, since "over" needs
  // its number.
  if (!args.wantCount(4, 6, usage) || !readVec3(args, 1, delta)) return {};
  if (args.count() > 4) {
    if (args.count() != 6 || args.word(4) != "over") {
      args.fail(std::string("usage: ") + usage);
      return {};
    }
    if (!args.number(5, "the seconds after 'over'", over)) return {};
  }
  // Covers both a missing "over" and "over 0": the whole delta is applied in one step.
  if (over <= 0)
    return onObject(args.word(0), [delta](SceneObject& o) { o.transform().translate(delta, Space::World); });
  // Spread over the frames of `over`: one share before each frame.
  return [path = args.word(0), delta, over, shares = int64_t(0), done = int64_t(0)](ScriptContext& ctx) mutable {
    // Worked out on the first run because the frame count comes from the context. The minimum of 1
    // keeps the divisions below valid and lets 0 go on meaning "not started".
    if (shares == 0) shares = std::max<int64_t>(1, ctx.framesFor(over));
    // The last share also answers nextFrame(), so the command after `move` starts only once the
    // frame showing the full move has run.
    if (done == shares) return StepResult::done();
    SceneObject* object = ctx.find(path);
    // The path is resolved for every share, so an object that disappears halfway ends the move
    // with an error.
    if (!object) return StepResult::error(ctx.missing(path));
    float from = static_cast<float>(done) / static_cast<float>(shares);
    // With 4 shares the third run goes from 0.5 to 0.75 and adds a quarter of the delta. Each
    // start equals the previous end, so the shares add up to the whole delta, and changes made by
    // others in between are kept.
    float to = static_cast<float>(++done) / static_cast<float>(shares);
    object->transform().translate(delta * (to - from), Space::World);
    return StepResult::nextFrame();
  };
}

}  // namespace

void addObjectCommands(CommandTable& table) {
  table["activate"] = activation(true);
  table["deactivate"] = activation(false);
  table["teleport"] = parseTeleport;
  table["move"] = parseMove;
}

}  // namespace plat::builtin

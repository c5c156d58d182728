#pragma once
// What a script command sees while it runs, and what it answers.
//
// A command is read once, when the script is loaded (see script_commands.h),
// into a ScriptStep. The runner calls the step before each frame until it
// answers anything but nextFrame(): `wait 2` answers nextFrame() for two
// seconds of frames, `activate PATH` is done at its first call.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

class Engine;
class World;
class SceneObject;

struct StepResult {
  enum class Kind { Done, NextFrame, Failed, Error };
  Kind kind = Kind::Done;
  // Failed: "expected X, found Y" (exit code 1); Error: what is wrong with
  // the script or the content (exit code 2).
  std::string message;

  static StepResult done() { return {}; }
  static StepResult nextFrame() { return {Kind::NextFrame, {}}; }
  static StepResult failed(std::string m) { return {Kind::Failed, std::move(m)}; }
  static StepResult error(std::string m) { return {Kind::Error, std::move(m)}; }
};

class ScriptContext;
using ScriptStep = std::function<StepResult(ScriptContext&)>;

// The answer of an expectation at one moment.
struct Outcome {
  enum class Kind {
    Holds,
    Differs,   // `text` is what was found instead
    NoObject,  // the path names nothing (yet); `text` says so
    Error,     // the expectation cannot be tested; `text` says why
  };
  Kind kind = Kind::Holds;
  std::string text;

  static Outcome holds() { return {}; }
  static Outcome differs(std::string found) { return {Kind::Differs, std::move(found)}; }
  static Outcome noObject(std::string why) { return {Kind::NoObject, std::move(why)}; }
  static Outcome error(std::string why) { return {Kind::Error, std::move(why)}; }
};

// An expectation as read from a script: `expect ...` tests it once, `wait
// until ...` before every frame.
struct Check {
  std::string expected;  // "Root/Door active": reads as "expected <this>, found <Outcome::text>"
  std::function<Outcome(ScriptContext&)> test;
  explicit operator bool() const { return static_cast<bool>(test); }
};

class ScriptContext {
 public:
  ScriptContext(Engine&, int fps);

  Engine& engine() const { return *engine_; }
  World& world() const;
  int fps() const { return fps_; }
  float frameSeconds() const { return 1.0f / static_cast<float>(fps_); }
  // Frames the runner has run so far.
  uint64_t frame() const { return frames_; }
  // Whole frames in `seconds` at the runner's rate, rounded.
  int64_t framesFor(double seconds) const;

  // The object at "Root/Child", active or not; null when there is none.
  SceneObject* find(std::string_view path) const;
  // "no object at 'Root/Doro' (did you mean 'Door'? valid: Door, Lamp)"
  std::string missing(std::string_view path) const;

  // Shown, after the script's FILE:LINE, when the run is traced.
  void trace(std::string_view text) const;

 private:
  friend class ScriptRunner;
  Engine* engine_;
  int fps_;
  uint64_t frames_ = 0;
  std::string where_;  // "FILE:LINE" of the running command
  std::function<void(const std::string&)> traceSink_;
};

}  // namespace plat

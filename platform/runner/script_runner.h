#pragma once
// Drives a playthrough script over a running engine at a fixed frame step,
// for the headless runner and for C++ tests alike:
//
//   plat::ScriptRunner script(engine);
//   ASSERT_TRUE(script.load("key tap space\nwait 2 frames\nexpect active Root/Player", "jump.play"));
//   while (script.step()) {}
//   EXPECT_EQ(script.result().exitCode, 0) << script.result().reason;
//
// The whole script is read first: a bad line stops it before anything runs.
// Then, before each frame, the commands that are due run in order until one
// needs frames to pass (a wait, a move over time) or the script ends.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runner/run_result.h"
#include "platform/runner/script_context.h"

namespace plat {

class Engine;

class ScriptRunner {
 public:
  explicit ScriptRunner(Engine&, int fps = 60);

  // Reads the script; `file` names it in messages. False on the first bad
  // line, with result() holding exit code 2 and "script FILE:LINE: why".
  // Loading again starts over with the new script.
  bool load(std::string_view text, std::string file);

  // Runs the commands that are due, then one frame of 1/fps seconds. False,
  // without running a frame, once the script has ended.
  bool step();
  // Steps to the end, or until `maxFrames` frames have run (-1: no limit),
  // which counts as a failure.
  RunResult run(int64_t maxFrames = -1);

  bool finished() const { return finished_; }
  const RunResult& result() const { return result_; }
  uint64_t framesRun() const { return ctx_.frame(); }

  // Receives "FILE:LINE: holds: ..." and "FILE:LINE: fails: ..." lines.
  void setTrace(std::function<void(const std::string&)> sink) { ctx_.traceSink_ = std::move(sink); }

 private:
  struct Command {
    int line;
    ScriptStep step;
  };
  bool readLine(std::string_view text, int number);
  // True when the next command waits for a frame.
  bool runDueCommands();
  void finish(int exitCode, std::string reason);
  std::string where(int line) const { return file_ + ":" + std::to_string(line); }

  Engine& engine_;
  ScriptContext ctx_;
  std::string file_;
  std::vector<Command> commands_;
  size_t next_ = 0;
  bool finished_ = false;
  RunResult result_;
};

}  // namespace plat

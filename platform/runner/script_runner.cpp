/*
 * Reads a whole script into a list of steps, then plays it by running the due steps before each
 * engine frame. next_ marks the step to call; one that answers NextFrame leaves it where it is and
 * is called again before the following frame. A bad line, a failed step, the frame limit and a
 * pass all end in finish(), which sets the result and stops further stepping.
 */
#include "platform/runner/script_runner.h"

#include "platform/core/suggest.h"
#include "platform/engine/engine.h"
#include "platform/runner/script_commands.h"
#include "platform/runner/script_line.h"

namespace plat {

ScriptRunner::ScriptRunner(Engine& engine, int fps) : engine_(engine), ctx_(engine, fps) {}

bool ScriptRunner::load(std::string_view text, std::string file) {
  file_ = std::move(file);
  commands_.clear();
  next_ = 0;
  finished_ = false;
  result_ = {};
  int number = 0;
  while (!text.empty() || number == 0) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!readLine(line, ++number)) return false;
  }
  return true;
}

bool ScriptRunner::readLine(std::string_view text, int number) {
  ScriptLine line;
  std::string error;
  if (!splitScriptLine(text, number, line, error)) {
    finish(2, "script " + where(number) + ": " + error);
    return false;
  }
  if (line.words.empty()) return true;
  const std::string& name = line.words.front().text;
  const CommandParser* parser = ScriptCommands::find(name);
  if (!parser) {
    finish(2, "script " + where(number) + ": unknown command '" + name + "'" +
                  suggestionText(name, ScriptCommands::names()));
    return false;
  }
  // line and args are gone once this function returns, so a step must hold its own copies of the
  // words it needs.
  ScriptArgs args(line, 1);
  ScriptStep step = (*parser)(args);
  // Both are tested because a parser may record a problem and still return a step.
  if (!step || args.failed()) {
    finish(2, "script " + where(number) + ": " + (args.failed() ? args.error() : "cannot read this line"));
    return false;
  }
  commands_.push_back({number, std::move(step)});
  return true;
}

bool ScriptRunner::runDueCommands() {
  while (next_ < commands_.size()) {
    Command& command = commands_[next_];
    // Set before the call, because trace() and the messages below name the running command by it.
    ctx_.where_ = where(command.line);
    StepResult r = command.step(ctx_);
    switch (r.kind) {
      case StepResult::Kind::Done:
        ++next_;
        break;
      case StepResult::Kind::NextFrame:
        return true;
      case StepResult::Kind::Failed:
        finish(1, ctx_.where_ + ": " + r.message);
        return false;
      case StepResult::Kind::Error:
        finish(2, "script " + ctx_.where_ + ": " + r.message);
        return false;
    }
  }
  // Reached when no command is left. A script of only comments gets here at once and passes after
  // 0 frames.
  finish(0, file_ + ": passed after " + std::to_string(ctx_.frame()) + " frames");
  return false;
}

bool ScriptRunner::step() {
  if (finished_ || !runDueCommands()) return false;
  engine_.runFrame(ctx_.frameSeconds());
  ++ctx_.frames_;
  return true;
}

RunResult ScriptRunner::run(int64_t maxFrames) {
  while (!finished_) {
    // With a limit of 2, two passes run a frame each and the third comes in here. Frames from
    // step() calls made before run() count towards the limit, and a limit of 0 still runs the
    // commands due before the first frame.
    if (maxFrames >= 0 && static_cast<int64_t>(framesRun()) >= maxFrames) {
      // The commands due now may still end the script without another frame.
      if (runDueCommands())
        finish(1, ctx_.where_ + ": the script did not finish within " + std::to_string(maxFrames) + " frames");
      break;
    }
    step();
  }
  return result_;
}

void ScriptRunner::finish(int exitCode, std::string reason) {
  finished_ = true;
  result_ = {exitCode, std::move(reason)};
}

}  // namespace plat

// Playthrough-script commands for the UI: click, press, release, drag,
// slider, toggle, dropdown, keyboard (see the UI section of docs/playtests.md).
// They press with pointer 0, through the same routing as a finger.
#include <cmath>
#include <memory>

#include "platform/core/node.h"
#include "platform/runner/script_commands.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_keyboard.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui.h"

namespace plat {
namespace {

// Shared by every command that presses, so a press stays down across later steps until a release;
// a click in between first releases it.
constexpr int kScriptPointer = 0;

std::string pointText(Vec2 p) { return "(" + formatFloat(p.x) + ", " + formatFloat(p.y) + ")"; }

// Empty when a press at the object's centre reaches it; else why not.
std::string unreachable(SceneObject& o, const std::string& path) {
  // Stays null when the point is over nothing that takes hits, which gives the message its second
  // form.
  SceneObject* covering = nullptr;
  if (Ui::reachable(o, &covering)) return {};
  std::string found = covering ? "'" + covering->path() + "' on top" : "nothing that takes hits";
  return "expected '" + path + "' under the pointer at " + pointText(Ui::centreOf(o)) + ", found " + found;
}

// A step that finds PATH, checks a press would reach it, then acts.
template <class Act>
ScriptStep onReachable(std::string path, Act act) {
  // The path is looked up when the step runs, not when the script is parsed, so it may name an
  // object created by earlier steps. A missing object is an error; one that cannot be reached is a
  // failed expectation.
  return [path, act](ScriptContext& ctx) {
    SceneObject* o = ctx.find(path);
    if (!o) return StepResult::error(ctx.missing(path));
    std::string why = unreachable(*o, path);
    if (!why.empty()) return StepResult::failed(why);
    act(*o);
    return StepResult::done();
  };
}

ScriptStep parseClick(ScriptArgs& args) {
  if (!args.wantCount(1, 1, "click PATH")) return {};
  return onReachable(args.word(0), [](SceneObject& o) { Ui::click(o, kScriptPointer); });
}

ScriptStep parsePress(ScriptArgs& args) {
  if (!args.wantCount(1, 1, "press PATH")) return {};
  // Leaves the pointer down; a release step has to follow to let go.
  return onReachable(args.word(0), [](SceneObject& o) { Ui::pointerDown(kScriptPointer, Ui::centreOf(o)); });
}

ScriptStep parseRelease(ScriptArgs& args) {
  if (!args.wantCount(1, 1, "release PATH")) return {};
  return [path = args.word(0)](ScriptContext& ctx) {
    SceneObject* o = ctx.find(path);
    if (!o) return StepResult::error(ctx.missing(path));
    // PATH only supplies the point here. There is no reach check, so the pointer may be let go
    // over a covered object or one that takes no hits.
    Ui::pointerUp(kScriptPointer, Ui::centreOf(*o));
    return StepResult::done();
  };
}

// drag FROM to TO [over S]: down at FROM's centre, moves in equal steps (one
// per frame over S seconds, else one), up at TO's centre.
ScriptStep parseDrag(ScriptArgs& args) {
  const char* usage = "drag PATH to PATH [over SECONDS]";
  // Three words are a drag without a time and five include one. Four would be "over" without its
  // seconds, so that count is refused separately.
  if (!args.wantCount(3, 5, usage) || args.word(1) != "to" || (args.count() > 3 && args.word(3) != "over") ||
      args.count() == 4) {
    args.fail(std::string("usage: ") + usage);
    return {};
  }
  double seconds = 0;
  if (args.count() == 5 && (!args.number(4, "the seconds", seconds) || seconds < 0)) {
    // When the word was not a number the failure is already recorded, and this message must not
    // replace it.
    if (!args.failed()) args.fail("the seconds of a drag are 0 or more");
    return {};
  }
  struct Progress {
    bool started = false;
    int64_t step = 0, steps = 1;
    Vec2 from, to;
  };
  // The step is called again each frame until it is done, so its progress lives outside the
  // lambda, whose own captures are constant.
  auto state = std::make_shared<Progress>();
  return [from = args.word(0), to = args.word(2), seconds, state](ScriptContext& ctx) {
    Progress& s = *state;
    if (!s.started) {
      SceneObject* a = ctx.find(from);
      if (!a) return StepResult::error(ctx.missing(from));
      // Both ends are found before the press, so a missing TO never leaves the pointer down. Only
      // FROM has to be reachable.
      SceneObject* b = ctx.find(to);
      if (!b) return StepResult::error(ctx.missing(to));
      std::string why = unreachable(*a, from);
      if (!why.empty()) return StepResult::failed(why);
      // Both points are fixed here; objects that move during the drag do not bend its path. At
      // least one step keeps the division below away from zero.
      s = Progress{true, 0, std::max<int64_t>(1, ctx.framesFor(seconds)), Ui::centreOf(*a), Ui::centreOf(*b)};
      Ui::pointerDown(kScriptPointer, s.from);
      // A timed drag gives the press a frame of its own before the first move.
      if (seconds > 0) return StepResult::nextFrame();
    }
    for (;;) {
      ++s.step;
      // From x = 100 to x = 300 in 4 steps the pointer visits 150, 200, 250 and 300. The last step
      // has t = 1 and so lands on TO.
      float t = static_cast<float>(s.step) / static_cast<float>(s.steps);
      Ui::pointerMove(kScriptPointer, s.from + (s.to - s.from) * t);
      if (s.step >= s.steps) break;
      if (seconds > 0) return StepResult::nextFrame();
    }
    Ui::pointerUp(kScriptPointer, s.to);
    // Lets the same step run again from the beginning.
    s.started = false;
    return StepResult::done();
  };
}

// Finds PATH's widget of type W, or answers why not.
template <class W, class Act>
ScriptStep onWidget(std::string path, const char* kind, Act act) {
  return [path, kind, act](ScriptContext& ctx) {
    SceneObject* o = ctx.find(path);
    if (!o) return StepResult::error(ctx.missing(path));
    W* w = o->get<W>();
    if (!w) return StepResult::error("'" + path + "' has no " + kind);
    // The widget is set through its own method, without a press, so one hidden behind something
    // else can be set as well. Being interactable is the only condition.
    if (!w->isInteractable()) return StepResult::failed("expected '" + path + "' " + kind + " interactable, found it is not");
    act(*w);
    return StepResult::done();
  };
}

ScriptStep parseSlider(ScriptArgs& args) {
  double value = 0;
  if (!args.wantCount(2, 2, "slider PATH VALUE") || !args.number(1, "the value", value)) return {};
  return onWidget<Slider>(args.word(0), "Slider", [v = static_cast<float>(value)](Slider& s) { s.setValue(v); });
}

ScriptStep parseToggle(ScriptArgs& args) {
  if (!args.wantCount(2, 2, "toggle PATH on|off")) return {};
  const std::string& state = args.word(1);
  // The wanted state is named, not flipped, so repeating the command asks for the same state
  // again.
  if (state != "on" && state != "off") {
    args.fail("toggle takes on or off, not '" + state + "'");
    return {};
  }
  return onWidget<Toggle>(args.word(0), "Toggle", [on = state == "on"](Toggle& t) { t.setIsOn(on); });
}

ScriptStep parseDropdown(ScriptArgs& args) {
  double index = 0;
  if (!args.wantCount(2, 2, "dropdown PATH INDEX") || !args.number(1, "the index", index)) return {};
  // The limit keeps the cast to int in range and stops infinity; NaN is caught by the first test,
  // as it differs from itself. Negative whole numbers pass on to the widget.
  if (index != std::floor(index) || std::fabs(index) > 1e9) {
    args.fail("a drop-down index is a whole number");
    return {};
  }
  return onWidget<Dropdown>(args.word(0), "Dropdown", [i = static_cast<int>(index)](Dropdown& d) { d.setValue(i); });
}

ScriptStep parseKeyboard(ScriptArgs& args) {
  const char* usage = "keyboard type \"TEXT\" | keyboard done | keyboard cancel";
  const std::string& action = args.word(0);
  bool typing = action == "type";
  // Typing needs its text as a second word; the other two actions accept nothing after them.
  if (!args.wantCount(typing ? 2 : 1, typing ? 2 : 1, usage)) return {};
  if (!typing && action != "done" && action != "cancel") {
    args.fail(std::string("usage: ") + usage);
    return {};
  }
  return [action, text = args.word(1)](ScriptContext&) {
    // Checked when the step runs, so an earlier step has to have opened the keyboard.
    if (!TextKeyboard::visible()) return StepResult::failed("expected the on-screen keyboard open, found it closed");
    if (action == "type") TextKeyboard::typeText(text);
    else if (action == "done") TextKeyboard::submit();
    else TextKeyboard::cancel();
    return StepResult::done();
  };
}

// Runs while the program's static objects are initialised, so no other code has to call it for the
// commands to exist.
const bool registered = [] {
  ScriptCommands::add("click", parseClick);
  ScriptCommands::add("press", parsePress);
  ScriptCommands::add("release", parseRelease);
  ScriptCommands::add("drag", parseDrag);
  ScriptCommands::add("slider", parseSlider);
  ScriptCommands::add("toggle", parseToggle);
  ScriptCommands::add("dropdown", parseDropdown);
  ScriptCommands::add("keyboard", parseKeyboard);
  return true;
}();

}  // namespace
}  // namespace plat

#include "platform/input/input_module.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"

namespace plat {
namespace {

float largerBySize(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

float moveTowards(float from, float to, float maxStep) {
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

}  // namespace

InputModule::InputModule() {
  axes_["Horizontal"] = Axis{{Key::A, Key::Left}, {Key::D, Key::Right}};
  axes_["Vertical"] = Axis{{Key::S, Key::Down}, {Key::W, Key::Up}};
  buttons_["Jump"].keys = {Key::Space};
  buttons_["Submit"].keys = {Key::Return};
  buttons_["Cancel"].keys = {Key::Escape};
}

InputModule* InputModule::of(Engine& engine) { return engine.module<InputModule>(); }

static const bool registered = ModuleRegistry::add(100, [] { return std::make_unique<InputModule>(); });

InputModule& InputModule::ensure(Engine& engine) {
  if (InputModule* m = of(engine)) return *m;
  return engine.addModule<InputModule>();
}

void InputModule::setKey(Key k, bool held) { keys_[index(k)].report(held); }

void InputModule::setVirtualAxis(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
  it->second.virtualValue = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

void InputModule::setVirtualButton(std::string_view name, bool held) {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
  it->second.virtualPress.report(held);
}

float InputModule::axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second.value;
}

float InputModule::axisRaw(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second.raw;
}

bool InputModule::buttonHeld(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}

bool InputModule::buttonDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}

bool InputModule::buttonUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}

bool InputModule::anyHeld(const std::vector<Key>& keys) const {
  return std::any_of(keys.begin(), keys.end(), [this](Key k) { return keyHeld(k); });
}

void InputModule::updateAxis(Axis& a, float seconds) {
  float keys = (anyHeld(a.positive) ? 1.0f : 0.0f) - (anyHeld(a.negative) ? 1.0f : 0.0f);
  if (keys != 0 && a.smoothedKeys * keys < 0) a.smoothedKeys = 0;
  a.smoothedKeys = moveTowards(a.smoothedKeys, keys, kAxisSpeed * seconds);
  a.raw = largerBySize(keys, a.virtualValue);
  a.value = largerBySize(a.smoothedKeys, a.virtualValue);
}

void InputModule::updateButton(Button& b) {
  b.virtualPress.advance();
  bool held = b.virtualPress.held() || anyHeld(b.keys);
  b.down = held && !b.held;
  b.up = !held && b.held;
  b.held = held;
}

void InputModule::readInput(Engine& engine) {
  for (PressState& k : keys_) k.advance();
  for (auto& [name, a] : axes_) updateAxis(a, engine.unscaledDelta());
  for (auto& [name, b] : buttons_) updateButton(b);
}

}  // namespace plat

/*
 * Turns device reports into a steady picture of input for one frame. Setters only store what was
 * reported, in the key states, the trackers and the virtual values; readInput then moves all of it
 * forward once and works out pointers, axes and buttons from the result. The getters return those
 * results, so reads within a frame agree however many reports arrive in between. The cursor and
 * mouse simulation switches are outside this scheme and are stored directly.
 */
#include "platform/input/input_module.h"

#include <algorithm>
#include <cmath>

#include "platform/display/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"

namespace plat {
namespace {

// On a tie in size the first argument wins: 0.5 against -0.5 gives 0.5.
float largerBySize(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

float moveTowards(float from, float to, float maxStep) {
  // Landing exactly on the target avoids overshooting it and swinging back and forth around it.
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

}  // namespace

InputModule::InputModule() {
  // The first key list pulls towards -1, the second towards +1.
  axes_["Horizontal"] = Axis{{Key::A, Key::Left}, {Key::D, Key::Right}};
  axes_["Vertical"] = Axis{{Key::S, Key::Down}, {Key::W, Key::Up}};
  // The mouse axes have no keys; updateMouseAxes feeds them each frame.
  axes_["Mouse X"] = Axis{};
  axes_["Mouse Y"] = Axis{};
  axes_["Mouse ScrollWheel"] = Axis{};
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
  // The first set of an unknown name creates it; reading one never does.
  if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
  // clamp would let NaN through, and it would then reach the game as the axis value.
  it->second.virtualValue = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

void InputModule::setVirtualButton(std::string_view name, bool held) {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
  it->second.virtualPress.report(held);
}

void InputModule::reportPointer(int id, Vec2 position, bool held) {
  if (id == -1)
    mouse_.report(position, held);
  else if (id >= 0)
    touches_.report(id, position, held);
}

void InputModule::releasePointer(int id) {
  if (id == -1)
    mouse_.setButton(0, false);
  else
    touches_.release(id);
}

void InputModule::cancelTouches() { touches_.cancelAll(); }
void InputModule::setMouseButton(int button, bool held) { mouse_.setButton(button, held); }
void InputModule::setMousePosition(Vec2 p) { mouse_.setPosition(p); }
void InputModule::addMouseScroll(Vec2 notches) { mouse_.addScroll(notches); }
void InputModule::setAcceleration(Vec3 g) { reportedAcceleration_ = g; }

std::optional<Vec2> InputModule::reportedPosition(int id) const {
  if (id == -1) return mouse_.reportedPosition();
  return touches_.reportedPosition(id);
}

Vec2 InputModule::mousePosition() const {
  Vec2 p = mouse_.position();
  float w = static_cast<float>(Display::width()), h = static_cast<float>(Display::height());
  switch (cursorLock_) {
    case CursorLockMode::Locked: return {w / 2, h / 2};
    case CursorLockMode::Confined: return {std::clamp(p.x, 0.0f, w), std::clamp(p.y, 0.0f, h)};
    case CursorLockMode::None: break;
  }
  return p;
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
  // Holding keys on both sides gives 0, so the smoothed value glides back to rest.
  float keys = (anyHeld(a.positive) ? 1.0f : 0.0f) - (anyHeld(a.negative) ? 1.0f : 0.0f);
  // The product is negative only when the signs differ. At 0.6 with the negative key now held, a
  // 0.02 s frame starts from 0 and moves 3 x 0.02, giving -0.06 rather than 0.54.
  if (keys != 0 && a.smoothedKeys * keys < 0) a.smoothedKeys = 0;
  a.smoothedKeys = moveTowards(a.smoothedKeys, keys, kAxisSpeed * seconds);
  a.raw = largerBySize(largerBySize(keys, a.virtualValue), a.mouseValue);
  a.value = largerBySize(largerBySize(a.smoothedKeys, a.virtualValue), a.mouseValue);
}

void InputModule::updateButton(Button& b) {
  b.virtualPress.advance();
  // Down and up come from the combined state, so pressing a bound key while the virtual button is
  // already held gives no second down.
  bool held = b.virtualPress.held() || anyHeld(b.keys);
  b.down = held && !b.held;
  b.up = !held && b.held;
  b.held = held;
}

void InputModule::updateMouseAxes() {
  axes_["Mouse X"].mouseValue = mouse_.delta().x * kMouseAxisScale;
  axes_["Mouse Y"].mouseValue = mouse_.delta().y * kMouseAxisScale;
  axes_["Mouse ScrollWheel"].mouseValue = mouse_.scroll().y * kMouseAxisScale;
}

void InputModule::collectPointers() {
  pointers_.clear();
  for (const Touch& t : touches_.touches()) {
    bool began = t.phase == TouchPhase::Began;
    // An ended or canceled touch is still listed for this frame, with held false and
    // releasedThisFrame true, so its release can be seen.
    bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    pointers_.push_back({t.fingerId, t.position, t.deltaPosition, !ended, began, ended});
  }
  if (std::optional<Pointer> mouse = mouse_.devicePointer()) pointers_.push_back(*mouse);
}

// Once a finger drives the mouse it is followed by id; otherwise only one in its Began phase is
// taken, so a finger already resting on the screen never takes over. When the driver is gone or
// simulation is off, the role is cleared. The result points into the tracker's list, so use it
// before the touches next advance.
const Touch* InputModule::fingerDrivingMouse() {
  const std::vector<Touch>& fingers = touches_.touches();
  auto driving = std::find_if(fingers.begin(), fingers.end(), [this](const Touch& t) {
    return mouseFinger_ ? t.fingerId == *mouseFinger_ : t.phase == TouchPhase::Began;
  });
  if (!simulateMouse_ || driving == fingers.end()) {
    mouseFinger_.reset();
    return nullptr;
  }
  mouseFinger_ = driving->fingerId;
  return &*driving;
}

void InputModule::readInput(Engine& engine) {
  // The order matters: keys and touches advance before anything reads them, the mouse needs this
  // frame's touches to find its driving finger, and pointers need both. Mouse movement must be in
  // the axes before updateAxis combines it. Unscaled time keeps axes moving while the game is
  // paused.
  for (PressState& k : keys_) k.advance();
  touches_.advance(engine.unscaledDelta(), engine.unscaledNow());
  mouse_.advance(fingerDrivingMouse());
  collectPointers();
  acceleration_ = reportedAcceleration_;
  updateMouseAxes();
  for (auto& [name, a] : axes_) updateAxis(a, engine.unscaledDelta());
  for (auto& [name, b] : buttons_) updateButton(b);
}

}  // namespace plat

/*
 * Passes each call on to the InputModule of the running engine and holds no input state of its
 * own. The module is looked up afresh every time, so calls follow a change of engine. Each
 * function also picks what a caller gets when there is no module, which lets game code read input
 * without checking for one.
 */
#include "platform/input/input.h"

#include "platform/engine/engine.h"
#include "platform/input/input_module.h"

namespace plat {
namespace {

// Null in two cases: no engine is running, or the engine has no InputModule.
InputModule* module() {
  Engine* engine = Engine::currentOrNull();
  return engine ? InputModule::of(*engine) : nullptr;
}

}  // namespace

bool Input::keyHeld(Key k) {
  InputModule* m = module();
  return m && m->keyHeld(k);
}

bool Input::keyDown(Key k) {
  InputModule* m = module();
  return m && m->keyDown(k);
}

bool Input::keyUp(Key k) {
  InputModule* m = module();
  return m && m->keyUp(k);
}

float Input::axis(std::string_view name) {
  InputModule* m = module();
  return m ? m->axis(name) : 0.0f;
}

float Input::axisRaw(std::string_view name) {
  InputModule* m = module();
  return m ? m->axisRaw(name) : 0.0f;
}

void Input::setVirtualAxis(std::string_view name, float value) {
  // Without a module the value is dropped, not kept for a module added later.
  if (InputModule* m = module()) m->setVirtualAxis(name, value);
}

bool Input::buttonHeld(std::string_view name) {
  InputModule* m = module();
  return m && m->buttonHeld(name);
}

bool Input::buttonDown(std::string_view name) {
  InputModule* m = module();
  return m && m->buttonDown(name);
}

bool Input::buttonUp(std::string_view name) {
  InputModule* m = module();
  return m && m->buttonUp(name);
}

void Input::setVirtualButton(std::string_view name, bool held) {
  if (InputModule* m = module()) m->setVirtualButton(name, held);
}

// The reference is to the module's own list, which is cleared and refilled in each input phase;
// copy it to keep pointers across frames.
const std::vector<Pointer>& Input::pointers() {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<Pointer> none;
  InputModule* m = module();
  return m ? m->pointers() : none;
}

int Input::touchCount() {
  InputModule* m = module();
  return m ? static_cast<int>(m->touches().size()) : 0;
}

Touch Input::touch(int index) {
  InputModule* m = module();
  // The negative check must come before the cast below, where -1 would turn into a huge size_t.
  // With two touches, indexes 0 and 1 pass and 2 gives the default.
  if (!m || index < 0 || index >= static_cast<int>(m->touches().size())) return Touch{};
  return m->touches()[static_cast<size_t>(index)];
}

bool Input::mouseButtonHeld(int button) {
  InputModule* m = module();
  return m && m->mouseButtonHeld(button);
}

bool Input::mouseButtonDown(int button) {
  InputModule* m = module();
  return m && m->mouseButtonDown(button);
}

bool Input::mouseButtonUp(int button) {
  InputModule* m = module();
  return m && m->mouseButtonUp(button);
}

Vec2 Input::mousePosition() {
  InputModule* m = module();
  return m ? m->mousePosition() : Vec2::zero();
}

Vec2 Input::mouseScrollDelta() {
  InputModule* m = module();
  return m ? m->mouseScrollDelta() : Vec2::zero();
}

bool Input::simulateMouseWithTouches() {
  InputModule* m = module();
  return m && m->simulateMouseWithTouches();
}

void Input::setSimulateMouseWithTouches(bool on) {
  if (InputModule* m = module()) m->setSimulateMouseWithTouches(on);
}

CursorLockMode Input::cursorLockState() {
  InputModule* m = module();
  return m ? m->cursorLockState() : CursorLockMode::None;
}

void Input::setCursorLockState(CursorLockMode mode) {
  if (InputModule* m = module()) m->setCursorLockState(mode);
}

bool Input::cursorVisible() {
  InputModule* m = module();
  // Unlike the other bool reads here, this one is true without a module: the cursor counts as
  // visible until something hides it.
  return !m || m->cursorVisible();
}

void Input::setCursorVisible(bool visible) {
  if (InputModule* m = module()) m->setCursorVisible(visible);
}

Vec3 Input::acceleration() {
  InputModule* m = module();
  return m ? m->acceleration() : Vec3::zero();
}

}  // namespace plat

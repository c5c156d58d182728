#include "platform/input/input.h"

#include "platform/engine/engine.h"
#include "platform/input/input_module.h"

namespace plat {
namespace {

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

}  // namespace plat

// For playthrough scripts: expect static ImageEffects.drunk == true
#include "platform/effects/image_effects.h"
#include "platform/runner/script_statics.h"

namespace plat {
namespace {

const bool registered = [] {
  ScriptStatics::add("ImageEffects.drunk", [] { return Node::boolean(ImageEffects::drunk()); });
  return true;
}();

}  // namespace
}  // namespace plat

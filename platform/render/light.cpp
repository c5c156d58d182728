/*
 * Registers the light's fields by name; the values themselves live in Light.
 */
#include "platform/render/light.h"

namespace plat {

PLAT_REGISTER(Light, r) {
  r.field("kind", &Light::kind);
  r.field("color", &Light::color);
  r.field("intensity", &Light::intensity);
  r.field("range", &Light::range);
}

}  // namespace plat

// For playthrough scripts: expect static Fader.alpha == 0   (null when the
// scene has no fader; reading it never makes one)
#include "platform/engine/engine.h"
#include "platform/fade/screen_fader.h"
#include "platform/runner/script_statics.h"

namespace plat {
namespace {

const bool registered = [] {
  ScriptStatics::add("Fader.alpha", [] {
    Engine* e = Engine::currentOrNull();
    ScreenFader* f = e ? e->world().findFirst<ScreenFader>() : nullptr;
    return f ? Node::number(f->alpha()) : Node::null();
  });
  return true;
}();

}  // namespace
}  // namespace plat

/*
 * Forwards each call to the engine that is current at that moment, so no clock state is kept here.
 * The two clocks are narrowed to float: past 131072 seconds, neighbouring values are 1/64 s apart.
 */
#include "platform/time/time.h"

#include "platform/engine/engine.h"

namespace plat {

float Time::delta() { return Engine::current().delta(); }
float Time::unscaledDelta() { return Engine::current().unscaledDelta(); }
float Time::now() { return static_cast<float>(Engine::current().now()); }
float Time::unscaledNow() { return static_cast<float>(Engine::current().unscaledNow()); }
float Time::scale() { return Engine::current().timeScale(); }
void Time::setScale(float s) { Engine::current().setTimeScale(s); }
// A compile-time constant of Engine, so this one needs no running engine.
float Time::physicsStep() { return Engine::kPhysicsStep; }
uint64_t Time::frame() { return Engine::current().frameCount(); }
int Time::targetFrameRate() { return Engine::current().targetFrameRate(); }
void Time::setTargetFrameRate(int fps) { Engine::current().setTargetFrameRate(fps); }

}  // namespace plat

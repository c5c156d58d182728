#pragma once
// Full-screen image effects over what the cameras show. The engine keeps the
// switches; the host that draws applies them. They are switched off when a
// scene is unloaded (the next scene starts with a clear view) and in every
// new engine. Without a running engine the setters do nothing.
namespace plat {

struct ImageEffects {
  // The wobbling, blurred "drunk" view.
  static void setDrunk(bool on);
  static bool drunk();
};

}  // namespace plat

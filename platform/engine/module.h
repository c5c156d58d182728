#pragma once
// A part of the platform that plugs into the frame (physics, UI, input,
// animation, audio, drawing, services). Each hook runs in its phase of the
// frame; see docs/engine.md.
namespace plat {

class Engine;

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void readInput(Engine&) {}
  virtual void deliverServiceNotices(Engine&) {}
  // After the components' physics steps of one fixed step; delivers notices.
  virtual void physicsStep(Engine&, float /*step*/) {}
  virtual void uiEvents(Engine&) {}
  virtual void animate(Engine&, float /*scaledDelta*/) {}
  virtual void draw(Engine&) {}
  virtual void endOfFrame(Engine&) {}
  // Before the objects of the running scene are removed by a scene load.
  virtual void sceneUnloading(Engine&) {}
  virtual void sceneLoaded(Engine&) {}
};

}  // namespace plat

#pragma once
// The UI's part of the frame (order 400, in the UI-events phase): lays out
// every enabled canvas, then routes this frame's pointers
// (Input::pointers()) to the elements under them.
//
// Hits: the topmost element that takes hits (an Image or Text with
// raycastTarget on, under no CanvasGroup with blocksPointer off) on an
// enabled canvas, by canvas sort order, then drawing order (later siblings
// on top). The notices go to the first object from there upwards that has a
// PointerReceiver component (a button's label passes its hits to the
// button); an element without one still swallows the hit. Per pointer:
//   down         to the element under it;
//   up           to the element that got the down, wherever the pointer is;
//   click        when released over that same element;
//   begin-drag   once it has moved kDragThreshold pixels from the press, then
//                drag with every move;
//   drop, end-drag  on release: drop to the element under the pointer, then
//                end-drag to the dragged one.
// Each pointer has its own state, so a stick and a button work at once. A
// pointer over an element that takes hits is "over UI": 3D pointer handling
// should ignore it (pointerOverUi).
#include <map>
#include <vector>

#include "platform/engine/module.h"
#include "platform/math/vec.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_receiver.h"
#include "platform/ui/ui_layout.h"

namespace plat {

class Canvas;
class Engine;

class UiModule : public EngineModule {
 public:
  static constexpr float kDragThreshold = 10;  // pixels

  static UiModule* of(Engine&);
  ~UiModule() override;  // cancels an open on-screen keyboard

  void uiEvents(Engine&) override;
  void endOfFrame(Engine&) override;
  void sceneUnloading(Engine&) override;

  // Lays out every canvas and collects what takes hits. The pointer calls
  // below lay out first unless nothing can have changed since the last
  // layout (no notice was delivered since): call markStale() after changing
  // the UI from outside the frame.
  void refresh();
  void markStale() { fresh_ = false; }
  // The topmost element that takes hits at a screen point (laid out first
  // when stale); null when the point is over no UI.
  SceneObject* elementAt(Vec2 screen);

  // Route one pointer change at once (the frame's pointers come this way,
  // and so do headless clicks).
  void pointerDown(int id, Vec2 screen);
  void pointerMove(int id, Vec2 screen);
  void pointerUp(int id, Vec2 screen);
  bool pointerOverUi(int id) const;
  bool pointerHeld(int id) const;

  void addCanvas(Canvas&);
  void removeCanvas(Canvas&);

 private:
  struct PointerState {
    bool held = false;
    bool dragging = false;
    bool overUi = false;
    Ref<SceneObject> pressed;  // the receiver that got the down
    Vec2 pressPosition, lastPosition;
  };
  using Notice = void (PointerReceiver::*)(const PointerInfo&);
  void notify(SceneObject* receiver, Notice, const PointerInfo&);
  // From the current hits, without laying out.
  SceneObject* hitAt(Vec2 screen) const;
  SceneObject* receiverAt(Vec2 screen) const;
  PointerInfo info(int id, const PointerState&, Vec2 at, Vec2 delta) const;
  void layOutIfStale() {
    if (!fresh_) refresh();
  }

  std::vector<Canvas*> canvases_;
  std::vector<HitEntry> hits_;  // drawing order, lowest first
  std::map<int, PointerState> pointers_;
  bool fresh_ = false;
};

}  // namespace plat

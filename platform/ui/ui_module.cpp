/*
 * Finds the UI element under each pointer and delivers down, up, click, drag and drop notices to
 * the receiver found there. Each frame starts with a full layout that fills the hit list; every
 * pointer change then reads that list, laying out again only if it has gone stale. Delivering a
 * notice makes it stale, since handlers may change the UI. What a pointer pressed is remembered by
 * id from its down to its up, so drags and releases go to that object wherever the pointer has
 * moved.
 */
#include "platform/ui/ui_module.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_keyboard.h"

namespace plat {

static const bool registered = ModuleRegistry::add(400, [] { return std::make_unique<UiModule>(); });

UiModule* UiModule::of(Engine& e) { return e.module<UiModule>(); }

UiModule::~UiModule() { TextKeyboard::cancel(); }

void UiModule::addCanvas(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void UiModule::removeCanvas(Canvas& c) {
  // The hit list may still name objects of this canvas, hence the stale mark.
  std::erase(canvases_, &c);
  fresh_ = false;
}

void UiModule::sceneUnloading(Engine&) {
  // A pointer held across the unload loses its state, so its later release finds no entry and
  // sends nothing.
  pointers_.clear();
  hits_.clear();
  fresh_ = false;
}

// Removals have just been carried out: the hits may name removed objects.
void UiModule::endOfFrame(Engine&) {
  hits_.clear();
  fresh_ = false;
}

void UiModule::refresh() {
  hits_.clear();
  std::vector<Canvas*> order;
  // Canvases that are not roots get no pass of their own; their objects are reached in the walk
  // from the root above them.
  for (Canvas* c : canvases_)
    if (c->isRoot()) order.push_back(c);
  // Lowest first, so the highest sortOrder ends up last in the hit list. Equal orders fall back to
  // the serial number.
  std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->serial() < b->serial();
  });
  for (Canvas* c : order) UiLayout::layOut(*c, &hits_);
  fresh_ = true;
}

SceneObject* UiModule::elementAt(Vec2 screen) {
  layOutIfStale();
  return hitAt(screen);
}

SceneObject* UiModule::hitAt(Vec2 screen) const {
  // Searched from the back, because the last entry was drawn on top.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
    if (it->rect.contains(screen)) return it->object;
  return nullptr;
}

// The first object from the hit upwards with a receiver, else the hit
// itself (which swallows the press).
SceneObject* UiModule::receiverAt(Vec2 screen) const {
  SceneObject* hit = hitAt(screen);
  for (SceneObject* o = hit; o; o = o->parent()) {
    for (auto& c : o->components())
      if (dynamic_cast<PointerReceiver*>(c.get())) return o;
    // The canvas's own components have been tried by now; the search does not go above it.
    if (o->get<Canvas>()) break;
  }
  return hit;
}

void UiModule::notify(SceneObject* receiver, Notice notice, const PointerInfo& p) {
  if (!receiver) return;
  fresh_ = false;  // start steps and handlers may change the UI
  Engine::current().runPendingStarts();
  // A handler may add or remove components: take them first.
  std::vector<Ref<Component>> targets;
  for (auto& c : receiver->components())
    if (dynamic_cast<PointerReceiver*>(c.get())) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    // An earlier handler in this loop may have removed or disabled a later target, so each is
    // checked just before its call.
    if (c && Engine::canReceive(*c) && !c->removalPending()) (dynamic_cast<PointerReceiver*>(c)->*notice)(p);
  }
}

PointerInfo UiModule::info(int id, const PointerState& s, Vec2 at, Vec2 delta) const {
  return PointerInfo{id, at, delta, s.pressPosition};
}

void UiModule::pointerDown(int id, Vec2 screen) {
  auto held = pointers_.find(id);
  // A second down without an up first releases the old press where it was last seen, so its
  // receiver still gets its up.
  if (held != pointers_.end() && held->second.held) pointerUp(id, held->second.lastPosition);
  layOutIfStale();
  PointerState& s = pointers_[id];
  s = PointerState{};
  s.held = true;
  s.pressPosition = s.lastPosition = screen;
  s.overUi = hitAt(screen) != nullptr;
  SceneObject* target = receiverAt(screen);
  // Stored before the notice goes out, so a handler that releases this pointer finds what was
  // pressed.
  s.pressed = target;
  notify(target, &PointerReceiver::onPointerDown, info(id, s, screen, {}));
}

void UiModule::pointerMove(int id, Vec2 screen) {
  layOutIfStale();
  PointerState& s = pointers_[id];
  Vec2 delta = screen - s.lastPosition;
  s.lastPosition = screen;
  s.overUi = hitAt(screen) != nullptr;
  SceneObject* pressed = s.pressed.get();
  if (!s.held || !pressed) return;
  // Measured straight from the press point, not along the path: from (100, 200) to (106, 208) is
  // exactly 10 and starts a drag.
  if (!s.dragging && distance(screen, s.pressPosition) >= kDragThreshold) {
    s.dragging = true;
    notify(pressed, &PointerReceiver::onBeginDrag, info(id, s, screen, delta));
  }
  // The move that begins a drag also sends the first drag notice, unless the begin-drag handler
  // has released the pointer.
  if (s.dragging) notify(s.pressed.get(), &PointerReceiver::onDrag, info(id, s, screen, delta));
}

void UiModule::pointerUp(int id, Vec2 screen) {
  auto found = pointers_.find(id);
  if (found == pointers_.end() || !found->second.held) return;
  // A release at a new place counts as a move first, so a drag reaches its final position before
  // it ends.
  if (screen != found->second.lastPosition) pointerMove(id, screen);
  layOutIfStale();  // a drag handler may have moved the picture or let hits through
  // What lies under the pointer as it is let go decides click and drop.
  Ref<SceneObject> under = receiverAt(screen);
  PointerState s = found->second;  // handlers may press again
  found->second.held = false;
  found->second.dragging = false;
  found->second.pressed.reset();
  found->second.overUi = hitAt(screen) != nullptr;
  PointerInfo p = info(id, s, screen, screen - s.lastPosition);
  notify(s.pressed.get(), &PointerReceiver::onPointerUp, p);
  // A drag does not rule out a click: letting go over the pressed receiver sends one either way.
  // The Ref is empty if the up handler's object is gone.
  if (s.pressed && under == s.pressed) notify(s.pressed.get(), &PointerReceiver::onPointerClick, p);
  if (s.dragging) {
    notify(under.get(), &PointerReceiver::onDrop, p);
    notify(s.pressed.get(), &PointerReceiver::onEndDrag, p);
  }
}

bool UiModule::pointerOverUi(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.overUi;
}

bool UiModule::pointerHeld(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.held;
}

void UiModule::uiEvents(Engine& engine) {
  engine.runPendingStarts();
  refresh();
  for (const Pointer& p : Input::pointers()) {
    // A press in this frame takes the place of a move. A tap that begins and ends within one frame
    // runs both the down and the up.
    if (p.pressedThisFrame) pointerDown(p.id, p.position);
    else if (p.held && (p.delta.x != 0 || p.delta.y != 0)) pointerMove(p.id, p.position);
    if (p.releasedThisFrame) pointerUp(p.id, p.position);
    if (!p.held && !p.releasedThisFrame) pointers_[p.id].overUi = elementAt(p.position) != nullptr;  // hovering
  }
}

}  // namespace plat

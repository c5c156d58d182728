#include "platform/ui/ui.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_module.h"

namespace plat {

namespace {
UiModule* module() {
  Engine* e = Engine::currentOrNull();
  return e ? UiModule::of(*e) : nullptr;
}
bool inside(const SceneObject* o, const SceneObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}
}  // namespace

Vec2 Ui::centreOf(const SceneObject& o) {
  // Laid out first: entries made this frame have not been placed yet.
  if (UiModule* ui = module()) ui->refresh();
  return UiLayout::of(o).rect.center();
}

bool Ui::reachable(SceneObject& o, SceneObject** covering) {
  SceneObject* hit = elementAt(centreOf(o));
  if (covering) *covering = hit;
  return inside(hit, o);
}

bool Ui::click(SceneObject& o, int pointerId) {
  UiModule* ui = module();
  if (!ui) return false;
  Vec2 at = centreOf(o);  // lays out
  bool landed = inside(ui->elementAt(at), o);
  ui->pointerDown(pointerId, at);
  ui->pointerUp(pointerId, at);
  return landed;
}

// Game code may have changed the UI since the last layout: each call from
// outside lays out afresh.
void Ui::pointerDown(int id, Vec2 p) {
  if (UiModule* ui = module()) {
    ui->markStale();
    ui->pointerDown(id, p);
  }
}
void Ui::pointerMove(int id, Vec2 p) {
  if (UiModule* ui = module()) {
    ui->markStale();
    ui->pointerMove(id, p);
  }
}
void Ui::pointerUp(int id, Vec2 p) {
  if (UiModule* ui = module()) {
    ui->markStale();
    ui->pointerUp(id, p);
  }
}

SceneObject* Ui::elementAt(Vec2 p) {
  UiModule* ui = module();
  if (!ui) return nullptr;
  ui->refresh();
  return ui->elementAt(p);
}

bool Ui::pointerOverUi(int id) {
  UiModule* ui = module();
  return ui && ui->pointerOverUi(id);
}

}  // namespace plat

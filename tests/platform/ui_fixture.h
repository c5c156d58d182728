#pragma once
// A screen-space canvas at 1920x1080 and helpers to put elements on it, for
// the UI tests. Positions are reference units from the bottom-left corner
// of the parent (the screen, for the canvas's children).
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/pointer_receiver.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_module.h"

namespace plat::testing {

// Writes every pointer notice it gets as "<notice> <object name>" to one
// shared list, and bound calls to Note as "note <text>".
class UiProbe : public Component, public PointerReceiver {
  PLAT_COMPONENT(UiProbe)
 public:
  static std::vector<std::string>& seen() {
    static std::vector<std::string> list;
    return list;
  }
  void note(std::string text) { seen().push_back("note " + text); }
  void onPointerDown(const PointerInfo&) override { record("down"); }
  void onPointerUp(const PointerInfo&) override { record("up"); }
  void onPointerClick(const PointerInfo&) override { record("click"); }
  void onBeginDrag(const PointerInfo&) override { record("beginDrag"); }
  void onDrag(const PointerInfo&) override { record("drag"); }
  void onEndDrag(const PointerInfo&) override { record("endDrag"); }
  void onDrop(const PointerInfo&) override { record("drop"); }

 private:
  void record(const char* what) { seen().push_back(std::string(what) + " " + object().name()); }
};

class UiTest : public EngineTest {
 protected:
  UiTest() {
    Display::setSize(1920, 1080);
    UiProbe::seen().clear();
    canvasObject = &world().createObject("Canvas");
    canvas = &canvasObject->add<Canvas>();
  }
  ~UiTest() override { Display::setSize(1920, 1080); }

  // A panel centred at `at` with `size`, taking hits through an Image unless
  // `takesHits` is false.
  SceneObject& element(const std::string& name, Vec2 at, Vec2 size = {100, 100}, SceneObject* parent = nullptr,
                       bool takesHits = true) {
    SceneObject& o = world().createObject(name, parent ? parent : canvasObject);
    Panel& p = o.add<Panel>();
    p.anchorMin = p.anchorMax = {0, 0};
    p.sizeDelta = size;
    p.setAnchoredPosition(at);
    if (takesHits) o.add<Image>();
    return o;
  }
  SceneObject& probed(const std::string& name, Vec2 at, Vec2 size = {100, 100}, SceneObject* parent = nullptr) {
    SceneObject& o = element(name, at, size, parent);
    o.add<UiProbe>();
    return o;
  }
  std::vector<std::string> takeSeen() { return std::exchange(UiProbe::seen(), {}); }

  SceneObject* canvasObject;
  Canvas* canvas;
};

}  // namespace plat::testing

// Pointer routing and widget events: who gets which notice, in what order.
#include <gtest/gtest.h>

#include "platform/input/input_module.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_event.h"
#include "platform/ui_fixture.h"

namespace plat::testing {

// Bound calls find their method by name, so "Note" has to be registered before BoundCall::op can
// reach UiProbe::note.
PLAT_REGISTER(UiProbe, r) { r.op("Note", &UiProbe::note); }

namespace {

using Seen = std::vector<std::string>;

// --- Listeners ----------------------------------------------------------------

TEST_F(UiTest, SceneBoundCallsRunFirstThenListenersInTheOrderAdded) {
  SceneObject& b = element("Play", {200, 200});
  Button& button = b.add<Button>();
  UiProbe& probe = b.add<UiProbe>();
  // A bound call names its component and op as strings, as scene content does, and is resolved on
  // the target object. With "scene" as the argument it ends up as note("scene"), recorded as "note
  // scene".
  BoundCall bound;
  bound.target = &b;
  bound.component = "UiProbe";
  bound.op = "Note";
  bound.arg = Arg("scene");
  bound.hasArg = true;
  button.onClick.bound.calls.push_back(bound);

  button.onClick.add(probe, [&] { probe.note("first"); });
  button.onClick.add(probe, [&] { probe.note("second"); });
  button.press();
  EXPECT_EQ(takeSeen(), (Seen{"note scene", "note first", "note second"}));
}

// The first raise adds a listener with n = 1 and must not run it. The second raise adds one with n
// = 2, which waits again, and runs the first, so just "added in raise 1" appears. The number is
// captured by value because raises keeps counting.
TEST_F(UiTest, AListenerAddedDuringARaiseWaitsForTheNextOne) {
  SceneObject& o = world().createObject("Owner");
  UiProbe& owner = o.add<UiProbe>();
  UiEvent<> event;
  int raises = 0;
  event.add(owner, [&] {
    ++raises;
    event.add(owner, [&, n = raises] { owner.note("added in raise " + std::to_string(n)); });
  });
  event.raise();
  EXPECT_EQ(takeSeen(), Seen{});
  event.raise();
  EXPECT_EQ(takeSeen(), (Seen{"note added in raise 1"}));
}

TEST_F(UiTest, ListenersOfRemovedOwnersNeverRunAndCanBeRemovedOneByOneOrPerOwner) {
  SceneObject& a = world().createObject("A");
  SceneObject& b = world().createObject("B");
  UiProbe& pa = a.add<UiProbe>();
  UiProbe& pb = b.add<UiProbe>();
  UiEvent<int> event;
  int ida = event.add(pa, [&](int v) { pa.note("a" + std::to_string(v)); });
  event.add(pb, [&](int v) { pb.note("b" + std::to_string(v)); });
  event.add(pb, [&](int v) { pb.note("b'" + std::to_string(v)); });

  // Removal is asked for: from then on the owner's listeners are skipped,
  // before and after the object is gone at the end of the frame.
  world().remove(b);
  // The first raise comes before the frame ends and the second after it, so both stages of the
  // removal are covered.
  event.raise(1);
  frames(1);
  event.raise(2);
  EXPECT_EQ(takeSeen(), (Seen{"note a1", "note a2"}));

  EXPECT_TRUE(event.remove(ida));
  // The id is used up by the first removal, so the second call reports false and changes nothing.
  EXPECT_FALSE(event.remove(ida));
  event.raise(3);
  EXPECT_EQ(takeSeen(), Seen{});

  // One listener removes another during a raise: the removed one is skipped.
  int second = 0;
  // The lambda captures second by reference because the id is known only after the next add. By
  // the time of the raise it holds the id of the listener that follows.
  event.add(pa, [&](int) { event.remove(second); });
  second = event.add(pa, [&](int) { pa.note("should not run"); });
  event.add(pa, [&](int) { pa.note("third"); });
  event.raise(4);
  EXPECT_EQ(takeSeen(), (Seen{"note third"}));
  event.removeAllOf(pa);
  // Two listeners of pa were left: the remover and "third". A count of zero also shows that those
  // of the removed object B are gone, not merely skipped.
  EXPECT_EQ(event.listenerCount(), 0u);
}

// --- Clicks -----------------------------------------------------------------

TEST_F(UiTest, ButtonsThatCannotReactSwallowTheClick) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*setUp)(Button&, CanvasGroup&);
    int clicks;
  };
  const Case cases[] = {
      {"interactable", [](Button&, CanvasGroup&) {}, 1},
      {"not interactable", [](Button& b, CanvasGroup&) { b.interactable = false; }, 0},
      {"button disabled", [](Button& b, CanvasGroup&) { b.setEnabled(false); }, 0},
      {"group not interactable", [](Button&, CanvasGroup& g) { g.interactable = false; }, 0},
  };
  SceneObject& behind = element("Behind", {500, 500}, {300, 300});
  Button& back = behind.add<Button>();
  int backClicks = 0;
  back.onClick.add(back, [&] { ++backClicks; });
  for (const Case& c : cases) {
    // The group gets no Image, so it takes no hits itself. Whatever blocks the click has to be the
    // button inside it.
    SceneObject& group = element(std::string("Group ") + c.name, {500, 500}, {300, 300}, nullptr, false);
    CanvasGroup& g = group.add<CanvasGroup>();
    // The middle of a 300x300 group centred at (500, 500) is (150, 150) in its own units, so this
    // button lies exactly over the centre of Behind.
    SceneObject& o = element("Button", {150, 150}, {100, 100}, &group);
    Button& b = o.add<Button>();
    int clicks = 0;
    b.onClick.add(b, [&] { ++clicks; });
    c.setUp(b, g);
    // Ui::click reports true even in the rows where the button does not react: the press landed on
    // the object, it just caused no onClick.
    EXPECT_TRUE(Ui::click(o)) << c.name;
    EXPECT_EQ(clicks, c.clicks) << c.name;
    EXPECT_EQ(backClicks, 0) << c.name << ": the button beneath must not get it";
    // Left active, this button would cover Behind in the last check and lie under the next row's
    // button.
    group.setActive(false);
  }
  // With nothing on top, the one beneath clicks.
  EXPECT_TRUE(Ui::click(behind));
  EXPECT_EQ(backClicks, 1);
}

TEST_F(UiTest, ALabelPassesItsHitsToTheButtonAndHitsFollowSiblingOrder) {
  SceneObject& b = element("Button", {300, 300}, {200, 100});
  Button& button = b.add<Button>();
  // The point (100, 50) is the centre of the 200x100 button, so the label covers it completely. It
  // is a child and drawn over its parent, and having no receiver of its own it hands the click up.
  element("Label", {100, 50}, {200, 100}, &b);  // covers the button, takes hits
  int clicks = 0;
  button.onClick.add(button, [&] { ++clicks; });
  EXPECT_EQ(Ui::elementAt({300, 300})->name(), "Label");
  Ui::click(b);
  EXPECT_EQ(clicks, 1);

  // A later sibling is drawn on top; an image with raycastTarget off lets hits through.
  SceneObject& cover = element("Cover", {300, 300}, {200, 100});
  EXPECT_EQ(Ui::elementAt({300, 300}), &cover);
  cover.get<Image>()->raycastTarget = false;
  EXPECT_EQ(Ui::elementAt({300, 300})->name(), "Label");
  EXPECT_EQ(Ui::elementAt({900, 900}), nullptr);
}

TEST_F(UiTest, CanvasesStackBySortOrderAndADisabledCanvasTakesNoInputButKeepsRunning) {
  SceneObject& low = probed("Low", {400, 400});
  // Popup has no parent, so it is a second root canvas beside the fixture's. Low and High share
  // the same screen point, and the canvases' sortOrder alone decides which one is hit.
  SceneObject& topObject = world().createObject("Popup");
  Canvas& top = topObject.add<Canvas>();
  top.sortOrder = 5;
  SceneObject& high = probed("High", {400, 400}, {100, 100}, &topObject);
  EXPECT_EQ(Ui::elementAt({400, 400}), &high);
  canvas->sortOrder = 10;
  EXPECT_EQ(Ui::elementAt({400, 400}), &low);

  canvas->setEnabled(false);
  EXPECT_EQ(Ui::elementAt({400, 400}), &high);
  top.setEnabled(false);
  EXPECT_EQ(Ui::elementAt({400, 400}), nullptr);
  Ui::click(high);
  EXPECT_EQ(takeSeen(), Seen{});
  EXPECT_FALSE(Ui::pointerOverUi(0));

  // Its objects stay active and their components keep running.
  int ran = 0;
  // The counter goes in as a reference parameter and not as a capture. The lambda object is a
  // temporary that is gone once the sequence has started, and a resumed coroutine would read its
  // captures from dead memory.
  high.get<UiProbe>()->startSequence([](int& n) -> Sequence {
    for (;;) {
      ++n;
      co_await nextFrame();
    }
  }(ran));
  frames(3);
  EXPECT_TRUE(high.activeInScene());
  // At least three, because the sequence may already run up to its first wait when it is started.
  EXPECT_GE(ran, 3);
}

// --- Press, release, drag -----------------------------------------------------

TEST_F(UiTest, PointerUpGoesToTheElementThatGotTheDownAndClicksOnlyOverIt) {
  probed("A", {100, 100});
  probed("B", {400, 100});
  Ui::pointerDown(0, {100, 100});
  Ui::pointerMove(0, {400, 100});
  Ui::pointerUp(0, {400, 100});
  EXPECT_EQ(takeSeen(), (Seen{"down A", "beginDrag A", "drag A", "up A", "drop B", "endDrag A"}));

  // Wandering off and coming back still clicks.
  Ui::pointerDown(0, {100, 100});
  Ui::pointerMove(0, {400, 100});
  // The release is at a new position, so it counts as a move first. That is the second "drag A".
  // The drop goes to A itself, being the element under the pointer.
  Ui::pointerUp(0, {100, 100});
  EXPECT_EQ(takeSeen(), (Seen{"down A", "beginDrag A", "drag A", "drag A", "up A", "click A", "drop A", "endDrag A"}));

  // A small wobble is no drag.
  Ui::pointerDown(0, {100, 100});
  // A move of 4 across and 3 up is 5 units long and stays under the drag threshold, so there is no
  // drop or endDrag either.
  Ui::pointerMove(0, {104, 103});
  Ui::pointerUp(0, {104, 103});
  EXPECT_EQ(takeSeen(), (Seen{"down A", "up A", "click A"}));
}

// The dragged picture follows the pointer (by its Transform, as game code
// does it); whether it still blocks hits decides where it is dropped.
class DragPicture : public Component, public PointerReceiver {
  PLAT_COMPONENT(DragPicture)
 public:
  // When true, the picture lets hits through while it is dragged, so the element beneath it can be
  // found.
  bool stopBlocking = true;
  void onBeginDrag(const PointerInfo&) override {
    // Needs a CanvasGroup on the same object; the test adds one before the first press.
    if (stopBlocking) get<CanvasGroup>()->blocksPointer = false;
    UiProbe::seen().push_back("beginDrag picture");
  }
  void onDrag(const PointerInfo& p) override {
    Vec3 at = transform().position();
    // Screen-space UI has its Transform in screen pixels, so the pointer position can be used
    // directly. Depth is left as it was.
    transform().setPosition({p.position.x, p.position.y, at.z});
  }
  void onEndDrag(const PointerInfo&) override {
    get<CanvasGroup>()->blocksPointer = true;
    UiProbe::seen().push_back("endDrag picture");
  }
};
PLAT_REGISTER(DragPicture, r) { r.field("stopBlocking", &DragPicture::stopBlocking); }

TEST_F(UiTest, DropReachesTheTopmostElementUnderThePointerBeforeEndDrag) {
  struct Case {
    bool stopBlocking;
    Seen expected;
  };
  const Case cases[] = {
      {true, {"beginDrag picture", "drop Slot", "endDrag picture"}},
      // Still blocking, the picture under the pointer is the topmost element.
      {false, {"beginDrag picture", "endDrag picture"}},
  };
  for (const Case& c : cases) {
    SceneObject& slot = probed("Slot", {1000, 500});
    // Created after Slot under the same canvas, the picture is drawn over it once it gets there.
    SceneObject& picture = element("Picture", {200, 500});
    picture.add<CanvasGroup>();
    picture.add<DragPicture>().stopBlocking = c.stopBlocking;
    Ui::pointerDown(0, {200, 500});
    // The first move starts the drag on the way, the second one carries the picture onto Slot.
    Ui::pointerMove(0, {600, 500});
    Ui::pointerMove(0, {1000, 500});
    // The picture moved with its Transform, and its panel followed.
    EXPECT_NEAR(picture.get<Panel>()->screenPosition().x, 1000, 0.01f);
    EXPECT_EQ(Ui::elementAt({1000, 500}) == &picture, !c.stopBlocking);
    Ui::pointerUp(0, {1000, 500});
    EXPECT_EQ(takeSeen(), c.expected) << "stopBlocking " << c.stopBlocking;
    // Both stay in the scene, so they are switched off to keep them from being hit in the next
    // round.
    slot.setActive(false);
    picture.setActive(false);
  }
}

TEST_F(UiTest, TwoPointersKeepTheirOwnPressesThroughTheFrame) {
  probed("Stick", {200, 200}, {300, 300});
  probed("Fire", {1600, 200});
  // Reports to the input module take effect in the next frame, so every check follows a frames(1).
  InputModule& input = InputModule::ensure(engine);
  input.reportPointer(0, {200, 200}, true);
  input.reportPointer(1, {1600, 200}, true);
  frames(1);
  EXPECT_EQ(takeSeen(), (Seen{"down Stick", "down Fire"}));
  EXPECT_TRUE(UiModule::of(engine)->pointerOverUi(0));
  EXPECT_TRUE(Ui::pointerOverUi(1));

  // Pointer 0 moves 100 across and 50 up but stays on Stick, while pointer 1 lets go in the same
  // frame. Each must be matched with its own press, in pointer order.
  input.reportPointer(0, {300, 250}, true);
  input.reportPointer(1, {1600, 200}, false);
  frames(1);
  EXPECT_EQ(takeSeen(), (Seen{"beginDrag Stick", "drag Stick", "up Fire", "click Fire"}));

  input.reportPointer(0, {900, 900}, false);
  frames(1);
  // The release is far from Stick with nothing beneath: a last drag for the move, then up, but no
  // click and no drop.
  EXPECT_EQ(takeSeen(), (Seen{"drag Stick", "up Stick", "endDrag Stick"}));
  EXPECT_FALSE(Ui::pointerOverUi(0));
}

}  // namespace
}  // namespace plat::testing

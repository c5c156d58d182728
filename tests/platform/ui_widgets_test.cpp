// Widget values, layout, canvas scaling, the text keyboard and the UI's
// script commands.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "platform/log/log.h"
#include "platform/runner/script_runner.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/text_keyboard.h"
#include "platform/ui/toggle.h"
#include "platform/ui_fixture.h"

namespace plat::testing {
namespace {

// The clamp also has to catch NaN, which reads as 0. Comparisons with NaN are false, so a clamp
// made only of "below 0" and "above 1" tests would let it through.
TEST_F(UiTest, FillAmountIsClampedOnEveryWriteAndReadsBackClamped) {
  float twentyTwentieths = 0;
  for (int i = 0; i < 20; ++i) twentyTwentieths += 0.05f;  // just above 1 in floats
  const std::pair<float, float> cases[] = {
      {-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 1}, {twentyTwentieths, 1},
      {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 1},
  };
  Image& image = *element("Bar", {100, 100}).get<Image>();
  for (auto [written, read] : cases) {
    image.setFillAmount(written);
    EXPECT_EQ(image.fillAmount(), read) << "written " << written;
  }
}

// The change is judged after rounding and clamping, not on the number passed in.
TEST_F(UiTest, SliderRaisesOnlyWhenItsValueChangesAndAlwaysReadsClamped) {
  Slider& slider = element("Volume", {500, 100}, {400, 40}).add<Slider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  std::vector<float> raised;
  slider.onValueChanged.add(slider, [&](float v) { raised.push_back(v); });
  struct Step {
    float set;
    float reads;
    bool raises;
  };
  // With whole numbers from 0 to 10, 3.4 rounds to the current 3 and stays silent, while 3.6
  // becomes 4 and raises. 20 is held at 10, and 11 ends at the same 10, so it raises nothing. That
  // makes four raises in total: 3, 4, 10 and 0.
  const Step steps[] = {{3, 3, true}, {3, 3, false}, {3.4f, 3, false}, {3.6f, 4, true}, {20, 10, true}, {11, 10, false}, {-2, 0, true}};
  for (const Step& s : steps) {
    size_t before = raised.size();
    slider.setValue(s.set);
    EXPECT_EQ(slider.value(), s.reads) << "set " << s.set;
    EXPECT_EQ(raised.size() - before, s.raises ? 1u : 0u) << "set " << s.set;
  }
  slider.setValueSilently(7);
  EXPECT_EQ(raised.size(), 4u);
  EXPECT_EQ(slider.value(), 7);

  // Content may set the value before the range: it still reads right.
  slider.maxValue = 1;
  // The 50 is kept as given although the maximum is 1 at this moment, and clamping happens when it
  // is read. Clamping on write would lose it before the range is widened.
  slider.setValueSilently(50);
  slider.maxValue = 100;
  EXPECT_EQ(slider.value(), 50);

  // The pointer drags it along its panel: the left end is min, the right max.
  Ui::pointerDown(0, {300, 100});
  Ui::pointerMove(0, {500, 100});
  Ui::pointerUp(0, {500, 100});
  EXPECT_EQ(slider.value(), 50);
  EXPECT_EQ(raised.back(), 50);
}

// A drop-down with caption, and a list template holding an item with a label.
class DropdownTest : public UiTest {
 protected:
  // Builds the parts from the inside out and connects them last. The fixture's constructor has
  // already made the canvas they are placed on.
  DropdownTest() {
    SceneObject& o = element("Choice", {960, 800}, {300, 60});
    SceneObject& caption = element("Caption", {150, 30}, {300, 60}, &o, false);
    SceneObject& list = element("Template", {150, -200}, {300, 400}, &o);
    list.add<LayoutGroup>().kind = LayoutKind::Vertical;
    SceneObject& item = element("Item", {0, 0}, {300, 50}, &list);
    SceneObject& label = element("Label", {150, 25}, {300, 50}, &item, false);
    // The template is switched off so that it neither shows nor takes hits. Opening the drop-down
    // works on a copy of it.
    list.setActive(false);
    dropdown = &o.add<Dropdown>();
    dropdown->captionText = &caption.add<Text>();
    dropdown->itemText = &label.add<Text>();
    dropdown->listTemplate = &list;
    dropdown->addOptions({"Red", "Green", "Blue"});
    dropdown->onValueChanged.add(*dropdown, [this](int v) { raised.push_back(v); });
  }
  Dropdown* dropdown;
  std::vector<int> raised;
};

TEST_F(DropdownTest, ValuesClampToTheEntriesAndRaiseWhenTheyChange) {
  // Three entries allow the values 0 to 2. 5 is held at 2, so the following 2 changes nothing, and
  // -3 becomes 0: four writes, three raises.
  const std::pair<int, int> cases[] = {{1, 1}, {5, 2}, {2, 2}, {-3, 0}};
  for (auto [set, reads] : cases) {
    dropdown->setValue(set);
    EXPECT_EQ(dropdown->value(), reads) << "set " << set;
  }
  EXPECT_EQ(raised, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(dropdown->captionText.get()->text, "Red");

  dropdown->clearOptions();
  // With no entries the value rests at 0, and setting 4 cannot move it as there is nothing to
  // choose.
  EXPECT_EQ(dropdown->value(), 0);
  dropdown->setValue(4);
  EXPECT_EQ(dropdown->value(), 0);
  dropdown->addOptions({"One", "Two"});
  // Stepping on from the current value works only if the 4 set on the empty list was not
  // remembered: 0 + 1 gives "Two".
  dropdown->setValue(dropdown->value() + 1);
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(dropdown->captionText.get()->text, "Two");
}

TEST_F(DropdownTest, OpeningAnOpenListDoesNothingAndPickingAnItemClosesIt) {
  dropdown->open();
  SceneObject* list = dropdown->openList();
  ASSERT_NE(list, nullptr);
  dropdown->open();
  // The same pointer shows that the second open neither replaced the copy nor made another.
  EXPECT_EQ(dropdown->openList(), list);
  // The template's item plus one item per entry, laid out top to bottom.
  ASSERT_EQ(list->childCount(), 4);
  EXPECT_FALSE(list->child(0)->activeSelf());
  // Child 0 is the copied template item, which stays inactive, so entry i is child i + 1 and child
  // 2 is "Green", the entry with value 1.
  EXPECT_EQ(list->child(2)->child(0)->get<Text>()->text, "Green");
  // Taken by value before the click, because the list and its panels are removed at the end of the
  // frame. The height checked last is the 50 of the template item.
  Rect red = list->child(1)->get<Panel>()->screenRect();
  ASSERT_TRUE(Ui::click(*list->child(2)));
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(raised, std::vector<int>{1});
  EXPECT_FALSE(dropdown->isOpen());
  frames(1);
  // What remains are the caption and the template, the two children the fixture made.
  EXPECT_EQ(dropdown->object().childCount(), 2) << "the open copy is removed";
  EXPECT_EQ(red.max.y - red.min.y, 50);
}

TEST_F(UiTest, LayoutGroupsPlaceChildrenMadeAtRunTime) {
  struct Case {
    LayoutKind kind;
    // The group's top left is (100, 400), so padding puts the first entry at (110, 390). Downwards
    // each step is 40 + 5, giving 345 and 300; sideways it is 100 + 5, giving 215 and 320. The
    // grid has two columns, so its third entry starts a new row at (110, 345).
    std::vector<Vec2> topLefts;  // pixels from the bottom-left of the screen
  };
  // Group: 400x300 with its bottom-left corner at (100, 100); padding 10,
  // spacing 5; entries 100x40.
  const Case cases[] = {
      {LayoutKind::Vertical, {{110, 390}, {110, 345}, {110, 300}}},
      {LayoutKind::Horizontal, {{110, 390}, {215, 390}, {320, 390}}},
      {LayoutKind::Grid, {{110, 390}, {215, 390}, {110, 345}}},
  };
  for (const Case& c : cases) {
    SceneObject& group = element("Group", {300, 250}, {400, 300}, nullptr, false);
    LayoutGroup& layout = group.add<LayoutGroup>();
    layout.kind = c.kind;
    layout.padding = {10, 10, 10, 10};
    layout.spacing = 5;
    layout.cellSize = {100, 40};
    layout.columns = 2;
    SceneObject& entry = element("Entry", {0, 0}, {100, 40}, &group);
    // The original stays inactive and takes up no room in the layout. Its copies inherit that
    // state and have to be switched on.
    entry.setActive(false);
    for (int i = 0; i < 3; ++i) world().copy(entry, &group).setActive(true);
    // Layout is done in the course of a frame, so the new children have their places only after
    // this.
    frames(1);
    for (int i = 0; i < 3; ++i) {
      // Child 0 is the inactive original, so copy i is child i + 1.
      Rect r = group.child(i + 1)->get<Panel>()->screenRect();
      EXPECT_EQ(r.min.x, c.topLefts[i].x) << "kind " << int(c.kind) << " entry " << i;
      EXPECT_EQ(r.max.y, c.topLefts[i].y) << "kind " << int(c.kind) << " entry " << i;
    }
    group.setActive(false);
  }
}

TEST_F(UiTest, AScrollViewScrollsToAnEntryWithinItsContent) {
  // A window 300 tall onto ten entries of 100, laid out at run time.
  SceneObject& view = element("List", {500, 500}, {200, 300});
  SceneObject& content = element("Content", {0, 300}, {200, 0}, &view, false);
  Panel& contentPanel = *content.get<Panel>();
  // With the pivot at its top left, the content hangs from the window's top edge and grows
  // downwards. Its height starts at 0 and fitContent makes it 1000 for the ten entries.
  contentPanel.pivot = {0, 1};
  LayoutGroup& layout = content.add<LayoutGroup>();
  layout.fitContent = true;
  ScrollView& scroll = view.add<ScrollView>();
  scroll.content = &contentPanel;
  for (int i = 0; i < 10; ++i) element("Day " + std::to_string(i), {0, 0}, {200, 100}, &content);
  frames(1);
  EXPECT_EQ(scroll.normalizedPosition().y, 1) << "a fresh list shows its top";

  // The window is centred at y 500 and 300 tall, so its top is at 500 + 150.
  const float windowTop = 650;
  scroll.scrollTo(*content.child(4));
  EXPECT_EQ(content.child(4)->get<Panel>()->screenRect().max.y, windowTop);
  // Content of 1000 in a window of 300 can travel 700. Entry 4 starts 400 below the top, and as 1
  // stands for the top the position is 1 - 400 / 700, about 0.43.
  EXPECT_NEAR(scroll.normalizedPosition().y, 1 - 400.0f / 700.0f, 1e-5f);
  // The last entries cannot come to the top: the content stops at its end.
  scroll.scrollTo(*content.child(9));
  // At the end of the travel the window shows the last three entries, so entry 7 is at the top and
  // not the requested 9.
  EXPECT_EQ(content.child(7)->get<Panel>()->screenRect().max.y, windowTop);
  EXPECT_EQ(scroll.normalizedPosition().y, 0);
  // Dragging down brings the top back, no further than the top.
  Ui::pointerDown(0, {500, 500});
  Ui::pointerMove(0, {500, 100});
  // The whole drag is 2500 units down, far more than the 700 there are to travel, so the position
  // has to stop at 1.
  Ui::pointerMove(0, {500, -2000});
  Ui::pointerUp(0, {500, -2000});
  EXPECT_EQ(scroll.normalizedPosition().y, 1);
}

TEST_F(UiTest, CanvasScalingMakesReferencePixelsTheSameShareOfEveryScreen) {
  struct Case {
    int width, height;
    float match;
    float pixels;  // of 50 reference pixels
  };
  // With match 0 the scale follows the width and with 1 the height, against 1920x1080. 3840 / 1920
  // doubles the 50 pixels, while 1080 / 1080 leaves them as they are. At 960x540 both ratios are
  // one half, so match makes no difference.
  const Case cases[] = {{1920, 1080, 0, 50}, {960, 540, 0, 25}, {960, 540, 1, 25}, {3840, 1080, 1, 50}, {3840, 1080, 0, 100}};
  SceneObject& o = element("Marker", {100, 100}, {50, 50});
  for (const Case& c : cases) {
    Display::setSize(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    // The panel's rectangle is right at once after the size changes. The Transform is checked only
    // after a frame.
    EXPECT_FLOAT_EQ(o.get<Panel>()->screenRect().size().x, c.pixels) << c.width << "x" << c.height;
    frames(1);
    // Transforms of screen-space UI are in screen pixels.
    EXPECT_NEAR(o.transform().position().x, c.pixels * 2, 1e-3f) << c.width << "x" << c.height;
  }
  // Panel and Transform move together, whichever is moved.
  Display::setSize(960, 540);
  frames(1);
  Panel& panel = *o.get<Panel>();
  // The scale is one half here: 200 units put the Transform at 100 pixels, and moving the
  // Transform to 300 pixels puts the panel at 600 units. No frame runs in between, so both
  // directions have to hold immediately.
  panel.setAnchoredPosition({200, 100});
  EXPECT_NEAR(o.transform().position().x, 100, 1e-3f);
  o.transform().setPosition({300, 50, 0});
  EXPECT_NEAR(panel.anchoredPosition().x, 600, 1e-3f);
  EXPECT_NEAR(panel.screenPosition().x, 300, 1e-3f);
}

TEST_F(UiTest, AnInputFieldEditsThroughTheOnScreenKeyboard) {
  SceneObject& o = element("Name", {500, 500}, {300, 50});
  SceneObject& shown = element("Shown", {150, 25}, {300, 50}, &o, false);
  SceneObject& hint = element("Hint", {150, 25}, {300, 50}, &o, false);
  InputField& field = o.add<InputField>();
  field.textComponent = &shown.add<Text>();
  field.placeholder = &hint;
  std::vector<std::string> ended;
  field.onEndEdit.add(field, [&](const std::string& t) { ended.push_back(t); });
  field.setText("Ada");
  // The placeholder shows only while the field is empty, so setting a text hides it.
  EXPECT_FALSE(hint.activeSelf());

  Ui::click(o);
  ASSERT_TRUE(TextKeyboard::visible());
  // The keyboard starts with the field's present text, and typing adds to its end. The "m" and the
  // backspace cancel out before the surname is added.
  EXPECT_EQ(TextKeyboard::current()->text(), "Ada");
  TextKeyboard::typeText("m");
  TextKeyboard::backspace();
  TextKeyboard::typeText(" Lovelace");
  TextKeyboard::submit();
  EXPECT_FALSE(TextKeyboard::visible());
  // The field takes over the result in the frame after submit, not within the call.
  frames(1);
  EXPECT_EQ(field.text(), "Ada Lovelace");
  EXPECT_EQ(field.textComponent.get()->text, "Ada Lovelace");

  Ui::click(o);
  TextKeyboard::typeText("!");
  TextKeyboard::cancel();
  frames(1);
  EXPECT_EQ(field.text(), "Ada Lovelace");
  // Cancelling drops the typed "!" but still ends the edit, so onEndEdit is raised a second time,
  // with the unchanged text.
  EXPECT_EQ(ended, (std::vector<std::string>{"Ada Lovelace", "Ada Lovelace"}));

  // A session a game holds itself: opening another cancels it.
  auto first = TextKeyboard::open("x");
  auto second = TextKeyboard::open("y");
  EXPECT_TRUE(first->cancelled());
  EXPECT_TRUE(second->active());
  // The keyboard is shared by the whole process, and an open session would be carried into the
  // next test.
  TextKeyboard::cancel();
}

TEST_F(UiTest, ScriptsClickSetAndTypeAsAPlayerWould) {
  SceneObject& play = element("Play", {300, 300});
  int clicks = 0;
  Button& button = play.add<Button>();
  button.onClick.add(button, [&] { ++clicks; });
  element("Volume", {300, 500}, {200, 40}).add<Slider>().maxValue = 10;
  element("Music", {300, 700}).add<Toggle>();
  SceneObject& name = element("Name", {800, 300}, {300, 50});
  name.add<InputField>();
  element("Bar", {800, 500}, {300, 50});

  ScriptRunner script(engine);
  // The script checks its own steps with "expect" lines, and a failed one shows up in the exit
  // code. The slider's 20 and the fill amount's 3 lie outside their ranges on purpose: scripts go
  // through the same clamping as code.
  ASSERT_TRUE(script.load("click Canvas/Play\n"
                          "slider Canvas/Volume 20\n"
                          "expect field Canvas/Volume Slider.value == 10\n"
                          "toggle Canvas/Music off\n"
                          "expect field Canvas/Music Toggle.isOn == false\n"
                          "set Canvas/Bar Image.fillAmount 3\n"
                          "expect field Canvas/Bar Image.fillAmount == 1\n"
                          "click Canvas/Name\n"
                          "keyboard type \"Grace Hopper\"\n"
                          "keyboard done\n"
                          "wait 1 frame\n"
                          "expect field Canvas/Name InputField.text == \"Grace Hopper\"\n",
                          "ui.play"))
      << script.result().reason;
  // Each step drives the script on, and the result is read once step returns false.
  while (script.step()) {}
  EXPECT_EQ(script.result().exitCode, 0) << script.result().reason;
  EXPECT_EQ(clicks, 1);

  // A click on something covered fails and names what is on top.
  element("Popup", {300, 300}, {400, 400});
  ScriptRunner covered(engine);
  // Loading succeeds because the line is well formed. What covers the button is only discovered
  // when the script runs.
  ASSERT_TRUE(covered.load("click Canvas/Play\n", "covered.play"));
  while (covered.step()) {}
  EXPECT_EQ(covered.result().exitCode, 1);
  EXPECT_NE(covered.result().reason.find("'Canvas/Popup' on top"), std::string::npos) << covered.result().reason;
  EXPECT_EQ(clicks, 1);

  // A drag over time moves one step a frame and drops on the target.
  probed("From", {1200, 100});
  probed("To", {1600, 100});
  ScriptRunner drag(engine);
  ASSERT_TRUE(drag.load("drag Canvas/From to Canvas/To over 0.1\n", "drag.play"));
  while (drag.step()) {}
  EXPECT_EQ(drag.result().exitCode, 0) << drag.result().reason;
  // Over 0.1 seconds the drag is cut into six moves, each giving one "drag From". The notices
  // around them come in the same order as for a drag made by hand.
  std::vector<std::string> seen = takeSeen(), six(6, "drag From");
  std::vector<std::string> expected{"down From", "beginDrag From"};
  expected.insert(expected.end(), six.begin(), six.end());
  expected.insert(expected.end(), {"up From", "drop To", "endDrag From"});
  EXPECT_EQ(seen, expected);

  ScriptRunner bad(engine);
  // A bad argument is found while loading, before any step can act on the scene.
  EXPECT_FALSE(bad.load("toggle Canvas/Music maybe\n", "bad.play"));
  EXPECT_NE(bad.result().reason.find("on or off"), std::string::npos) << bad.result().reason;
}

TEST(SpriteTest, SizeComesFromThePngHeaderAndBrokenFilesSayWhy) {
  std::string dir = ::testing::TempDir();
  const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 1, 0x2C, 0, 0, 0, 64};
  // The length is passed explicitly because the array contains zero bytes, which would end it
  // early if it were written as text. The file is closed at the end of the statement, before it is
  // read.
  std::ofstream(dir + "/coin.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
  std::ofstream(dir + "/fake.png") << "GIF89a, not a png";
  int w = 0, h = 0;
  std::string error;
  // The file holds these 24 bytes and no image data, so the size has to come from the header
  // alone.
  ASSERT_TRUE(readPngSize(dir + "/coin.png", w, h, error)) << error;
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 64);
  EXPECT_FALSE(readPngSize(dir + "/fake.png", w, h, error));
  EXPECT_EQ(error, "not a PNG file (bad signature at byte 0)");

  Log::clear();
  // A sprite that cannot be read gives a null pointer, and the reason goes to the log with the
  // path in front. The text after the path is the same as the one readPngSize returned above.
  Asset<Sprite> broken(dir + "/fake.png");
  EXPECT_EQ(broken.get(), nullptr);
  EXPECT_TRUE(Log::seen("[engine] sprite " + dir + "/fake.png: not a PNG file (bad signature at byte 0)"));
  Asset<Sprite> coin(dir + "/coin.png");
  ASSERT_NE(coin.get(), nullptr);
  // The same loading path with a readable header gives a sprite whose size agrees with the one
  // read directly.
  EXPECT_EQ(coin.get()->size(), (Vec2{300, 64}));
}

}  // namespace
}  // namespace plat::testing

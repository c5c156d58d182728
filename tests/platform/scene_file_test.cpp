// Scene files: every field kind read, references resolved before anything
// wakes, prefab instances with their own ids and overrides, and problems
// reported with file and line.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/bound_calls.h"
#include "platform/core/content.h"
#include "platform/core/type_info.h"
#include "platform/engine_fixture.h"
#include "platform/scene/file/scene_build.h"
#include "platform/scene/transform.h"

namespace {

// Shared log of wake-up steps. LoaderTestWatcher appends to it from onCreate and onEnable, the
// SceneFile constructor empties it, and tests compare the whole list, so a missing, extra or
// misplaced wake fails. Most tests write JSON into a temporary content folder, load it through the
// fixture and then read the world back by object path. Where a load must fail or is not yet
// finished, an empty log is the proof that nothing woke.
std::vector<std::string> events;

enum class LoaderTestMood { Calm, Happy, Grumpy };

// A plain struct rather than a component. describe() lists its fields, so it can be a single field
// or a list element, and the reference inside it has to be resolved like a direct one. Keys left
// out of the file keep the defaults here: a goal given only a name reads back with time 0 and a
// null where.
struct LoaderTestGoal {
  std::string name;
  float time = 0;
  plat::Ref<plat::SceneObject> where;
};
void describe(plat::Fields<LoaderTestGoal>& f) {
  f.field("name", &LoaderTestGoal::name).field("time", &LoaderTestGoal::time).field("where", &LoaderTestGoal::where);
}

}  // namespace

// These strings are the spellings used in files, in both directions: "Happy" reads as
// LoaderTestMood::Happy and is written back as "Happy". A near miss such as "Hapy" is refused with
// a suggestion.
PLAT_ENUM(LoaderTestMood, {"Calm", LoaderTestMood::Calm}, {"Happy", LoaderTestMood::Happy},
          {"Grumpy", LoaderTestMood::Grumpy});

namespace {

// What the references in these scenes aim at. The number lets a test tell two targets apart and
// see whether fields were filled before another object looked.
class LoaderTestTarget : public plat::Component {
  PLAT_COMPONENT(LoaderTestTarget)
 public:
  int value = 0;
  void Bump(int by) { value += by; }
};
PLAT_REGISTER(LoaderTestTarget, r) {
  r.field("value", &LoaderTestTarget::value);
  // Registering the operation by name is what lets a bound call in a file reach it: "op": "Bump"
  // with "arg": 2 turns a value of 10 into 12.
  r.op("Bump", &LoaderTestTarget::Bump);
}

// Notes what its reference holds when its object wakes.
class LoaderTestWatcher : public plat::Component {
  PLAT_COMPONENT(LoaderTestWatcher)
 public:
  plat::Ref<LoaderTestTarget> target;
  void onCreate() override {
    // Reads the target's value, not just whether the reference is set. "sees 42" therefore proves
    // two things at once: the reference was resolved and the target's own fields were loaded
    // before this ran.
    events.push_back(object().name() + ".create sees " + (target ? std::to_string(target.get()->value) : "nothing"));
  }
  void onEnable() override { events.push_back(object().name() + ".enable"); }
};
PLAT_REGISTER(LoaderTestWatcher, r) { r.field("target", &LoaderTestWatcher::target); }

// Carries many field kinds on one component, so a single object in a file can exercise them
// together. Starting values such as false, 0 and Calm differ from what kinds.json writes, so a
// field the loader skips shows up as a failure.
class LoaderTestKinds : public plat::Component {
  PLAT_COMPONENT(LoaderTestKinds)
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  LoaderTestMood mood = LoaderTestMood::Calm;
  plat::Vec2 size;
  plat::Vec3 offset;
  plat::Quat turn;
  plat::Color tint;
  plat::LayerMask hits;
  plat::TimeSpan wait;
  plat::Ref<plat::SceneObject> other;
  plat::Ref<plat::Transform> anchor;
  plat::Ref<LoaderTestTarget> target;
  std::vector<int> steps;
  std::vector<plat::Ref<plat::SceneObject>> route;
  LoaderTestGoal goal;
  std::vector<LoaderTestGoal> goals;
  plat::BoundCalls onDone;
};
// The strings are both the keys in the JSON and the names the read-back test looks up through
// staticType(), so renaming one means changing the scene texts and the expected table with it.
PLAT_REGISTER(LoaderTestKinds, r) {
  r.field("flag", &LoaderTestKinds::flag);
  r.field("count", &LoaderTestKinds::count);
  r.field("speed", &LoaderTestKinds::speed);
  r.field("label", &LoaderTestKinds::label);
  r.field("mood", &LoaderTestKinds::mood);
  r.field("size", &LoaderTestKinds::size);
  r.field("offset", &LoaderTestKinds::offset);
  r.field("turn", &LoaderTestKinds::turn);
  r.field("tint", &LoaderTestKinds::tint);
  r.field("hits", &LoaderTestKinds::hits);
  r.field("wait", &LoaderTestKinds::wait);
  r.field("other", &LoaderTestKinds::other);
  r.field("anchor", &LoaderTestKinds::anchor);
  r.field("target", &LoaderTestKinds::target);
  r.field("steps", &LoaderTestKinds::steps);
  r.field("route", &LoaderTestKinds::route);
  r.field("goal", &LoaderTestKinds::goal);
  r.field("goals", &LoaderTestKinds::goals);
  r.field("onDone", &LoaderTestKinds::onDone);
}

// A content folder of its own for each test.
class SceneFile : public plat::testing::EngineTest {
 protected:
  // The current root is saved here, before the body redirects Content, so the destructor has the
  // real one to restore.
  SceneFile() : savedRoot_(plat::Content::root()) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep runs going on at the same time out of each other's
    // folders. Anything left under the same name by an earlier run is deleted before use.
    dir_ = std::filesystem::temp_directory_path() /
           ("lifesim_scene_file_" + std::to_string(::getpid()) + "_" + test->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    plat::Content::setRoot(dir_.string());
    events.clear();
  }
  // Content is pointed back at the earlier root before the folder is deleted, so the root does not
  // name a folder that is gone while the base class is torn down.
  ~SceneFile() override {
    plat::Content::setRoot(savedRoot_);
    std::filesystem::remove_all(dir_);
  }

  // Parent folders are made on demand, so "scenes/a.json" works in an empty root. Binary mode
  // keeps the bytes exact, which the inputs with odd bytes rely on. The temporary stream closes at
  // the end of the statement, so the text is on disk before a load reads it. Writing an existing
  // name replaces its content, which lets loops reuse one file.
  void write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((dir_ / file).parent_path());
    std::ofstream(dir_ / file, std::ios::binary) << text;
  }
  // Clears the list first, so after several loads in one test it holds only the latest problems.
  // Tests that hand issues straight to the library do not get this clearing.
  bool load(const std::string& file) {
    issues.clear();
    return plat::loadSceneFile(world(), file, issues);
  }
  std::string issueTexts() const {
    std::string out;
    for (auto& i : issues) out += "\n  " + i.text();
    return out;
  }
  // Throws rather than returning null, so a wrong path ends the test with that path in the message
  // instead of going on with a bad reference.
  plat::SceneObject& at(const std::string& path) {
    plat::SceneObject* o = world().findPath(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  // The index counts components of type T on that one object, not on its children. Disabled ones
  // count too: index 1 on "Two" in kinds.json is the target with "enabled": false.
  template <class T>
  T& component(const std::string& path, int index = 0) {
    auto all = at(path).getAll<T>();
    if (static_cast<int>(all.size()) <= index) throw std::runtime_error("no component at " + path);
    return *all[static_cast<size_t>(index)];
  }

  std::vector<plat::LoadIssue> issues;

 private:
  std::filesystem::path dir_;
  std::string savedRoot_;
};

// Its references have to stay inside whichever instance they belong to. The root's watcher points
// down to id 3, two levels below, and route mixes an id with a path that starts at the prefab's
// own root name, "Hud". The reference inside goals checks the same for a nested struct.
constexpr const char* kHudPrefab = R"({"objects": [
  {"id": 1, "name": "Hud",
   "components": [{"type": "LoaderTestWatcher", "target": 3},
                  {"type": "LoaderTestKinds", "route": [2, "Hud/Canvas/Hint"], "goals": [{"name": "p", "where": 2}]}],
   "children": [
     {"id": 2, "name": "Canvas", "children": [
       {"id": 3, "name": "Score", "components": [{"type": "LoaderTestTarget", "value": 1}]},
       {"id": 4, "name": "Hint"}]}]}
]})";

// Loads one scene holding the field kinds, then writes the fields back to JSON and compares text,
// so one table checks reading and writing together. References are deliberately spelled in several
// ways: a bare id, "#2", a path, and an object with an id or path and an optional index. Several
// point at objects that come later in the file.
TEST_F(SceneFile, EveryFieldKindAndObjectStateReadsBack) {
  write("scenes/kinds.json", R"({
  // every kind a field can have
  "objects": [
    {"id": 1, "name": "Root", "tag": "Player", "layer": "UI",
     "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [{"type": "LoaderTestKinds",
       "flag": true, "count": 7, "speed": 2.5, "label": "hi", "mood": "Happy",
       "size": [1, 2], "offset": [1, 2, 3], "turn": [0, 90, 0], "tint": "#FF000080",
       "hits": ["Default", "UI"], "wait": "00:01:30",
       "other": 2, "anchor": "Root/Child", "target": {"id": 3, "index": 1},
       "steps": [1, 2, 3], "route": [2, "Root", null],
       "goal": {"name": "g", "time": 1.5, "where": "#2"},
       "goals": [{"name": "a", "where": {"path": "Two"}}, {"name": "b"}],
       "onDone": [{"target": 3, "component": "LoaderTestTarget", "op": "Bump", "arg": 2}]}],
     "children": [{"id": 2, "name": "Child", "active": false}]},
    {"id": 3, "name": "Two", "components": [
      {"type": "LoaderTestTarget", "value": 10},
      {"type": "LoaderTestTarget", "value": 20, "enabled": false}]}
  ]
})");
  ASSERT_TRUE(load("scenes/kinds.json")) << issueTexts();

  auto& kinds = component<LoaderTestKinds>("Root");
  // With this context references are written as paths, so one result is expected however the file
  // spelled it: 2 and "#2" both come back as "Root/Child".
  plat::PathWriteContext paths;
  // These are the normalised forms, not the file's text: "00:01:30" becomes 90 seconds, an index
  // stays beside its path, and fields left out of a goal appear with their defaults. turn and tint
  // are missing here because they are compared as values below.
  const std::pair<const char*, const char*> expected[] = {
      {"flag", "true"},
      {"count", "7"},
      {"speed", "2.5"},
      {"label", R"("hi")"},
      {"mood", R"("Happy")"},
      {"size", "[1,2]"},
      {"offset", "[1,2,3]"},
      {"hits", R"(["Default","UI"])"},
      {"wait", "90"},
      {"other", R"("Root/Child")"},
      {"anchor", R"("Root/Child")"},
      {"target", R"({"path":"Two","index":1})"},
      {"steps", "[1,2,3]"},
      {"route", R"(["Root/Child","Root",null])"},
      {"goal", R"({"name":"g","time":1.5,"where":"Root/Child"})"},
      {"goals", R"([{"name":"a","time":0,"where":"Two"},{"name":"b","time":0,"where":null}])"},
      {"onDone", R"([{"target":"Two","component":"LoaderTestTarget","op":"Bump","arg":2}])"},
  };
  for (const auto& [field, json] : expected)
    EXPECT_EQ(plat::toJson(LoaderTestKinds::staticType().field(field)->write(&kinds, paths)), json) << field;
  // Compared with a tolerance, because turning Euler angles into a quaternion involves rounding.
  EXPECT_TRUE(plat::approxEqual(kinds.turn, plat::Quat::euler({0, 90, 0})));
  // The hex pairs of "#FF000080" are red, green, blue and alpha: FF is 255 and 80 is 128.
  EXPECT_EQ(kinds.tint, plat::Color::fromBytes(255, 0, 0, 128));
  // Loading only stores the bound call; this invocation runs it. Bump adds 2 to the 10 of the
  // first target on "Two", giving 12.
  kinds.onDone.invoke();
  EXPECT_EQ(component<LoaderTestTarget>("Two").value, 12);
  EXPECT_FALSE(component<LoaderTestTarget>("Two", 1).enabled());

  plat::SceneObject& root = at("Root");
  EXPECT_EQ(root.tag(), "Player");
  // The file gives the layer by name, "UI", and the object stores its number.
  EXPECT_EQ(root.layer(), 5);
  EXPECT_EQ(root.transform().localPosition(), (plat::Vec3{1, 2, 3}));
  EXPECT_TRUE(plat::approxEqual(root.transform().localRotation(), plat::Quat::euler({0, 90, 0})));
  EXPECT_EQ(root.transform().localScale(), (plat::Vec3{2, 2, 2}));
  EXPECT_TRUE(root.activeInScene());
  EXPECT_FALSE(at("Root/Child").activeSelf());
}

// "First" finds its target by name and "Second" by id, and both point at the last object in the
// file. Seeing 42 in both needs all objects built and filled before the first onCreate. The list
// also fixes the order between roots: one is created and enabled before the next is created.
TEST_F(SceneFile, ReferencesAreSetBeforeAnyCreationStepAndRootsWakeInFileOrder) {
  write("scenes/order.json", R"({"objects": [
    {"name": "First", "components": [{"type": "LoaderTestWatcher", "target": "Last"}]},
    {"name": "Second", "components": [{"type": "LoaderTestWatcher", "target": 9}]},
    {"id": 9, "name": "Last", "components": [{"type": "LoaderTestTarget", "value": 42}]}
  ]})");
  ASSERT_TRUE(load("scenes/order.json")) << issueTexts();
  EXPECT_EQ(events, (std::vector<std::string>{"First.create sees 42", "First.enable", "Second.create sees 42",
                                              "Second.enable"}));
}

// Drives a build by hand: the first step only parses, later steps make at most the given number of
// objects, and finish() wakes them. Frames run and a scene is unloaded in between, and neither may
// wake or remove what has been built so far.
TEST_F(SceneFile, BuildingInSlicesWakesNothingUntilFinishedAndOutlivesASceneUnload) {
  write("scenes/five.json", R"({"objects": [
    {"name": "A", "components": [{"type": "LoaderTestWatcher", "target": "E"}]},
    {"name": "B"}, {"name": "C"}, {"name": "D"},
    {"name": "E", "components": [{"type": "LoaderTestTarget", "value": 5}]}
  ]})");
  world().createObject("OldScene");
  plat::SceneBuild build(world(), "scenes/five.json");
  EXPECT_FALSE(build.step(2));  // reads and parses only
  // Parsing already counts as progress, so this is above zero before any object exists.
  float last = build.progress();
  EXPECT_GT(last, 0.0f);
  std::vector<size_t> madePerStep;
  // Counts the objects made by each step as a difference, so "OldScene" does not disturb the
  // numbers. Progress has to rise with every step, not merely stay level.
  for (bool done = false; !done;) {
    const size_t before = world().objectCount();
    done = build.step(2);
    madePerStep.push_back(world().objectCount() - before);
    EXPECT_GT(build.progress(), last);
    last = build.progress();
    frames(1);  // dormant objects sit out frames
  }
  // Five objects at no more than two per step give 2, 2 and 1, and the step that makes the last
  // object is also the one that reports done.
  EXPECT_EQ(madePerStep, (std::vector<size_t>{2, 2, 1}));
  EXPECT_EQ(last, 1.0f);
  EXPECT_TRUE(events.empty());
  // What a scene switch does before it finishes a background load.
  world().unloadScene();
  EXPECT_EQ(world().findPath("OldScene"), nullptr);
  // The streamed text is evaluated only when the assertion fails, so front() is not called on an
  // empty list after a good build.
  ASSERT_TRUE(build.finish()) << build.issues().front().text();
  EXPECT_EQ(events, (std::vector<std::string>{"A.create sees 5", "A.enable"}));
  frames(1);
  // Exactly the five built objects remain as roots, in file order, although the unload came after
  // they were made.
  ASSERT_EQ(world().roots().size(), 5u);
  EXPECT_EQ(world().roots()[0]->name(), "A");
  EXPECT_EQ(world().roots()[4]->name(), "E");
}

// "Broken" asks for id 3, which no object has. The two objects before it are sound, yet they must
// go as well, so a failed load leaves no half-built scene. The single issue also shows that the
// sound references add no noise.
TEST_F(SceneFile, NothingWakesAndEverythingBuiltGoesWhenAnyReferenceFails) {
  write("scenes/half.json", R"({"objects": [
    {"name": "Fine", "components": [{"type": "LoaderTestWatcher", "target": "Aim"}]},
    {"id": 2, "name": "Aim", "components": [{"type": "LoaderTestTarget"}]},
    {"name": "Broken", "components": [{"type": "LoaderTestWatcher", "target": 3}]}
  ]})");
  EXPECT_FALSE(load("scenes/half.json"));
  ASSERT_EQ(issues.size(), 1u) << issueTexts();
  frames(1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(world().roots().empty());
}

// Two instances of one prefab sit beside scene objects that reuse its ids. In the scene, 3 is
// "Right" and 4 is "Pointer"; inside the prefab, 3 is "Score" and 4 is "Hint". Every check below
// depends on resolving an id against the file it was written in.
TEST_F(SceneFile, PrefabInstancesHaveTheirOwnIdsReferencesAndOverrides) {
  write("prefabs/hud.json", kHudPrefab);
  // The scene reuses the prefab's ids on purpose: each file has its own.
  write("scenes/huds.json", R"({"objects": [
    {"id": 1, "name": "Left", "prefab": "prefabs/hud.json", "position": [-1, 0, 0],
     "overrides": [
       {"path": "Canvas/Score", "component": "LoaderTestTarget", "fields": {"value": 5}},
       {"path": "", "component": "LoaderTestKinds", "fields": {"route": [4], "goals": [{"name": "o"}]}}]},
    {"id": 3, "name": "Right", "prefab": "prefabs/hud.json",
     "components": [{"type": "LoaderTestTarget", "value": 7}],
     "children": [{"name": "Extra"}],
     "overrides": [{"path": "Canvas/Hint", "active": false}]},
    {"id": 4, "name": "Pointer", "components": [{"type": "LoaderTestWatcher", "target": "#3/Canvas/Score"}]}
  ]})");
  ASSERT_TRUE(load("scenes/huds.json")) << issueTexts();

  // The override reaches the left instance only. The right one still has the prefab's 1, so the
  // instances share no component data.
  EXPECT_EQ(component<LoaderTestTarget>("Left/Canvas/Score").value, 5);
  EXPECT_EQ(component<LoaderTestTarget>("Right/Canvas/Score").value, 1);
  EXPECT_EQ(component<LoaderTestWatcher>("Left").target.get(), &component<LoaderTestTarget>("Left/Canvas/Score"));
  EXPECT_EQ(component<LoaderTestWatcher>("Right").target.get(), &component<LoaderTestTarget>("Right/Canvas/Score"));
  // "#3/Canvas/Score" starts at the scene's object 3, "Right", and then goes down by child name
  // into what the prefab made.
  EXPECT_EQ(component<LoaderTestWatcher>("Pointer").target.get(), &component<LoaderTestTarget>("Right/Canvas/Score"));
  const auto& rightRoute = component<LoaderTestKinds>("Right").route;
  ASSERT_EQ(rightRoute.size(), 2u);
  EXPECT_EQ(rightRoute[0].get(), &at("Right/Canvas"));
  // The prefab wrote this path as "Hud/Canvas/Hint". It still resolves although the instance's
  // root is now called "Right".
  EXPECT_EQ(rightRoute[1].get(), &at("Right/Canvas/Hint"));
  const auto& leftRoute = component<LoaderTestKinds>("Left").route;
  // The override's single entry replaces the prefab's two rather than being added to them.
  ASSERT_EQ(leftRoute.size(), 1u);
  EXPECT_EQ(leftRoute[0].get(), &at("Pointer"));  // the override's id is the scene's
  // The override replaced the prefab's list: nothing of the prefab's is left waiting to write into it.
  EXPECT_EQ(component<LoaderTestKinds>("Left").goals[0].where, nullptr);
  // The instance without that override keeps the prefab's goal, resolved to its own Canvas.
  EXPECT_EQ(component<LoaderTestKinds>("Right").goals[0].where.get(), &at("Right/Canvas"));

  EXPECT_EQ(at("Left").transform().localPosition(), (plat::Vec3{-1, 0, 0}));
  EXPECT_TRUE(at("Left/Canvas/Hint").activeInScene());
  EXPECT_FALSE(at("Right/Canvas/Hint").activeInScene());
  // component() looks at the root object alone, so this 7 is the component added next to "prefab"
  // in the scene, not the Score further down.
  EXPECT_EQ(component<LoaderTestTarget>("Right").value, 7);
  EXPECT_TRUE(at("Right/Extra").activeInScene());
}

// Instances made while the world runs need no separate finishing step: no frame passes before the
// log is compared, so both woke inside the calls. "sees 1" shows that their references were
// resolved first here too.
TEST_F(SceneFile, PrefabsInstancedAtRunTimeAreAwakeAndSeparate) {
  write("prefabs/hud.json", kHudPrefab);
  plat::SceneObject& parent = world().createObject("Ui");
  plat::SceneObject* first = plat::instantiatePrefab(world(), "prefabs/hud.json", &parent, issues);
  plat::SceneObject* second = plat::instantiatePrefab(world(), "prefabs/hud.json", &parent, issues);
  ASSERT_TRUE(first && second) << issueTexts();
  EXPECT_EQ(parent.childCount(), 2);
  EXPECT_EQ(first->parent(), &parent);
  EXPECT_EQ(events, (std::vector<std::string>{"Hud.create sees 1", "Hud.enable", "Hud.create sees 1", "Hud.enable"}));
  // Child 0 of the root is Canvas, and child 0 of that is Score.
  auto* firstScore = first->child(0)->child(0)->get<LoaderTestTarget>();
  EXPECT_EQ(first->get<LoaderTestWatcher>()->target.get(), firstScore);
  EXPECT_NE(second->get<LoaderTestWatcher>()->target.get(), firstScore);

  // A file that cannot be loaded gives null and leaves the parent as it was, still with two
  // children.
  EXPECT_EQ(plat::instantiatePrefab(world(), "prefabs/none.json", &parent, issues), nullptr);
  EXPECT_EQ(parent.childCount(), 2);
}

// One faulty text and the issue it must cause. The line counts from 1 within the text, and
// expected is only a part of the message, so a case may leave out the file name or the ending.
struct BrokenCase {
  const char* what;
  std::string text;
  int line;
  std::string expected;  // part of one issue's text
};

// Runs a table of faulty scenes through one file name. A message is expected to lead the reader to
// the spot: file, line, object, component and field, with a suggestion where a known name is
// close.
TEST_F(SceneFile, ProblemsNameTheFileLineObjectAndField) {
  write("prefabs/two.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
  const BrokenCase cases[] = {
      {"malformed text", R"({"objects": [
  {"id": 1, "name": "A"}
  {"id": 2, "name": "B"}
]})", 3, "scenes/broken.json:3:3: unexpected text here"},
      {"unknown component", R"({"objects": [
  {"id": 4, "name": "Door",
   "components": [{"type": "LoaderTestTargt"}]}
]})", 3, "scenes/broken.json:3: Door (#4): unknown component 'LoaderTestTargt' (did you mean 'LoaderTestTarget'?"},
      {"unknown field", R"({"objects": [
  {"id": 4, "name": "Door", "components": [
    {"type": "LoaderTestTarget",
     "valeu": 3}]}
]})", 4, "scenes/broken.json:4: Door (#4): LoaderTestTarget.valeu: LoaderTestTarget has no field 'valeu' (did you mean 'value'?"},
      {"wrong kind", R"({"objects": [
  {"name": "Door", "components": [
    {"type": "LoaderTestTarget", "value": "five"}]}
]})", 3, "Door: LoaderTestTarget.value: expected a number, found a text"},
      {"unknown enum value", R"({"objects": [
  {"name": "Moody", "components": [
    {"type": "LoaderTestKinds", "mood": "Hapy"}]}
]})", 3, "LoaderTestKinds.mood: unknown value 'Hapy' (did you mean 'Happy'?"},
      {"unknown id", R"({"objects": [
  {"name": "Eye", "components": [
    {"type": "LoaderTestWatcher", "target": 9}]}
]})", 3, "Eye: LoaderTestWatcher.target: no object with id 9 in scenes/broken.json"},
      {"unknown path", R"({"objects": [
  {"name": "Root", "components": [
    {"type": "LoaderTestWatcher", "target": "Root/Nope"}]}
]})", 3, "'Root' has no child 'Nope'"},
      {"target lacks the component", R"({"objects": [
  {"id": 1, "name": "Plain"},
  {"id": 2, "name": "Eye", "components": [{"type": "LoaderTestWatcher",
    "target": 1}]}
]})", 4, "Eye (#2): LoaderTestWatcher.target: 'Plain' lacks a LoaderTestTarget"},
      {"component index out of range", R"({"objects": [
  {"id": 1, "name": "T", "components": [{"type": "LoaderTestTarget"}]},
  {"id": 2, "name": "Eye", "components": [{"type": "LoaderTestWatcher",
    "target": {"id": 1, "index": 1e20}}]}
]})", 4, "Eye (#2): LoaderTestWatcher.target: an index is a whole number from 0"},
      {"duplicate id", R"({"objects": [
  {"id": 1, "name": "A"},
  {"id": 1, "name": "B"}
]})", 3, "scenes/broken.json:3: B: id: id 1 is already used by 'A' (line 2)"},
      {"duplicate key", R"({"objects": [
  {"id": 1, "name": "A", "name": "B"}
]})", 2, "the key \"name\" appears twice"},
      {"unknown object key", R"({"objects": [
  {"name": "A", "postion": [0, 0, 0]}
]})", 2, "unknown key 'postion' (did you mean 'position'?"},
      {"unknown top-level key", R"({"object": []})", 1, "unknown key 'object' (did you mean 'objects'?"},
      {"too deep", "{\"objects\": [\n" + std::string(70, '[') + std::string(70, ']') + "\n]}", 2,
       "nested deeper than 64"},
      {"comments keep line numbers", R"(// a scene
/* several
   lines of
   comment */
{"objects": [ // the list
  {"id": 1, "name": "A", "active": maybe}
]})", 6, "scenes/broken.json:6:"},
      {"unclosed comment", "{\"objects\": []}\n\n/* open", 3, "a /* comment is not closed"},
      {"missing prefab", R"({"objects": [
  {"name": "X", "prefab": "prefabs/missing.json"}
]})", 2, "scenes/broken.json:2: prefab: 'prefabs/missing.json' could not be loaded"},
      {"prefab with two roots", R"({"objects": [{"prefab": "prefabs/two.json"}]})", 1,
       "prefabs/two.json:1: a prefab file holds exactly one root object, found 2"},
  };
  for (const BrokenCase& c : cases) {
    write("scenes/broken.json", c.text);
    EXPECT_FALSE(load("scenes/broken.json")) << c.what;
    bool found = false;
    // Line and text must match on the same issue. Once found, a hit is kept, so further issues
    // caused by the same fault do not fail the case.
    for (const plat::LoadIssue& i : issues) found |= i.line == c.line && i.text().find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": no issue on line " << c.line << " with \"" << c.expected << "\" in" << issueTexts();
  }

  // Too big to read: refused from its size alone.
  const std::string huge = "scenes/huge.json";
  write(huge, "");
  // Extends the empty file to 67,108,865 bytes, one more than 64 MB, without the test having to
  // build such a text. The issue expected for it carries no line, as no text was read.
  std::filesystem::resize_file(plat::Content::resolve(huge), (size_t(64) << 20) + 1);
  EXPECT_FALSE(load(huge));
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].text(), "scenes/huge.json: the file is larger than 64 MB");
}

// Feeds in malformed, oversized and contradictory texts. For each one the load must return false,
// give at least one issue but not an unlimited number, and leave the world empty.
TEST_F(SceneFile, HostileInputsGiveIssuesNeverACrash) {
  // These prefabs would expand without end: one contains itself, and the other two contain each
  // other. Pong spells ping's path with a leading "./", so comparing the paths as written would
  // not recognise the repeat at once.
  write("prefabs/self.json", R"({"objects": [{"name": "S", "children": [{"prefab": "prefabs/self.json"}]}]})");
  write("prefabs/ping.json", R"({"objects": [{"name": "Ping", "children": [{"prefab": "prefabs/pong.json"}]}]})");
  write("prefabs/pong.json", R"({"objects": [{"name": "Pong", "children": [{"prefab": "./prefabs/ping.json"}]}]})");
  std::string manyKeys = "{\"objects\": [{\"name\": \"A\"";
  // A thousand unknown keys on one object, far more faults than the number of issues allowed
  // below.
  for (int i = 0; i < 1000; ++i) manyKeys += ", \"k" + std::to_string(i) + "\": 0";
  manyKeys += "}]}";
  // Objects nested as deep as the text allows, with a problem at the bottom.
  std::string deepChildren = "{\"objects\": [";
  // Each round opens an object and an array, so 30 rounds give 60 levels. With the outer two and
  // the innermost object that makes 63, just inside the limit of 64, so the text parses and the
  // unknown key "zz" is what must be reported from the bottom.
  for (int i = 0; i < 30; ++i) deepChildren += "{\"name\": \"n\", \"children\": [";
  deepChildren += "{\"zz\": 1}";
  for (int i = 0; i < 30; ++i) deepChildren += "]}";
  deepChildren += "]}";
  // An array, so that sizeof counts the bytes after the embedded zero. Building the string from a
  // plain pointer would stop right after the A. The - 1 where it is used drops the literal's own
  // terminator.
  static const char kWithNul[] = "{\"objects\": [{\"name\": \"A\0B\"}]}";
  const std::string inputs[] = {
      std::string(100000, '['),
      std::string(100000, '{'),
      "{\"objects\": [" + std::string(5000, '"') + "]}",
      std::string(kWithNul, sizeof kWithNul - 1),
      "{\"objects\": [{\"name\": \"\xff\xfe\"}]}",
      "\xEF\xBB\xBF{\"objects\": 5}",
      R"({"objects": [{"id": 1e300, "position": [1e308, -1e308, 1e-320]}]})",
      R"({"objects": [{"name": "A/B", "layer": 99, "children": "x", "components": {"type": 3}}]})",
      R"({"objects": [{"name": "A", "components": [{"type": "Transform"}, {}, 7, {"type": "LoaderTestKinds", "route": {"id": "x"}, "target": {"id": 1, "path": "A"}, "goal": [1], "onDone": [{"target": 1}]}]}]})",
      R"({"objects": [{"prefab": "prefabs/self.json"}, {"prefab": "prefabs/ping.json"}, {"prefab": "/dev/zero"}, {"prefab": ""}]})",
      R"({"objects": [{"name": "A", "overrides": [{"path": 5}]}, {"prefab": "prefabs/none.json", "overrides": [{}, {"path": "Nope", "fields": 1}, 3]}]})",
      R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "LoaderTestKinds", "onDone": [{"target": 1, "component": "LoaderTestTarget", "op": "Bump", "arg": 1e20}, {"target": 1, "component": "LoaderTestTarget", "op": "Bump", "arg": -1e20}], "unknownField": 0}]}]})",
      manyKeys,
      deepChildren,
      "",
      "null",
      "[]",
  };
  for (const std::string& text : inputs) {
    write("scenes/hostile.json", text);
    EXPECT_FALSE(load("scenes/hostile.json")) << text.substr(0, 80);
    EXPECT_FALSE(issues.empty());
    // Caps the list, so a file with a thousand faults cannot flood the report.
    EXPECT_LE(issues.size(), 201u);
    frames(1);
    EXPECT_TRUE(world().roots().empty()) << text.substr(0, 80);
  }
}

// Validation has to build enough to check references, yet leave no trace: after one good and one
// bad file the log and the world are both empty. The good file adds no issue, which is why exactly
// one is expected after the second call.
TEST_F(SceneFile, ValidationReportsWithoutWakingAnything) {
  write("prefabs/hud.json", kHudPrefab);
  EXPECT_TRUE(plat::validateFile("prefabs/hud.json", issues)) << issueTexts();
  write("scenes/bad.json", R"({"objects": [{"name": "Eye", "components": [{"type": "LoaderTestWatcher", "target": 2}]}]})");
  EXPECT_FALSE(plat::validateFile("scenes/bad.json", issues));
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].line, 1);
  frames(1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(world().roots().empty());
}

TEST(SceneFileWithoutEngine, ValidationChecksTheTextButNeedsAnEngineForTheRest) {
  const auto dir = std::filesystem::temp_directory_path() / ("lifesim_scene_file_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string good = (dir / "good.json").string(), bad = (dir / "bad.json").string();
  std::ofstream(good) << R"({"objects": [{"name": "A"}]})";
  std::ofstream(bad) << "{\"objects\": [\n  {\"name\": }]}";
  std::vector<plat::LoadIssue> issues;
  EXPECT_FALSE(plat::validateFile(good, issues));
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].message, "checking objects and components needs a running engine");
  issues.clear();
  EXPECT_FALSE(plat::validateFile(bad, issues));
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].line, 2);
  std::filesystem::remove_all(dir);
}

// Finds the repository from this source file's path by going up three times: from the file to
// tests/platform, to tests, to the root. That needs the path given to the compiler to be valid
// when the test runs. Only the JSON syntax is checked here, not the components or references.
TEST(SceneFileExample, TheDocumentedExampleIsWellFormed) {
  const auto repo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  std::vector<plat::LoadIssue> issues;
  plat::Node tree;
  EXPECT_TRUE(plat::parseJsonFile((repo / "content/scenes/example.json").string(), tree, issues))
      << (issues.empty() ? "" : issues[0].text());
}

}  // namespace

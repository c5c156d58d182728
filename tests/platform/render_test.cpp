// Rendering state: which camera shows, screen and world conversions, material
// files and per-renderer copies, mesh names in content, particle clocks.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/engine_fixture.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/file/scene_build.h"
#include "platform/scene/transform.h"

namespace {

using plat::Camera;
using plat::Vec2;
using plat::Vec3;

// The display size is global, so the constructor sets it for these tests and the destructor puts
// back 1920 by 1080 for whatever runs next.
class Render : public plat::testing::EngineTest {
 protected:
  // Not square, so a mix-up of width and height shows.
  Render() { plat::Display::setSize(800, 600); }
  ~Render() override {
    plat::Display::setSize(1920, 1080);
    std::filesystem::remove_all(dir_);
  }

  // The camera counts as enabled from the moment it is added, so the order of calls to this helper
  // decides ties between equal priorities.
  Camera& camera(const char* name, int priority = 0) {
    Camera& c = world().createObject(name).add<Camera>();
    c.priority = priority;
    return c;
  }

  // Creates the folder on first use and returns the full path, which is what the loader reports in
  // its issues. Writing the same name again replaces the file.
  std::string write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }

  // The process id keeps test runs going on at the same time out of each other's files.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("lifesim_render_" + std::to_string(getpid()));
};

void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// --- Which camera shows ---------------------------------------------------------

struct CameraCase {
  const char* what;
  std::vector<int> priorities;  // cameras made (and so enabled) in this order
  // Counted from one because zero could not carry a sign.
  std::vector<int> switches;    // then: +i re-activates camera i-1's object, -i deactivates it
  int shown;                    // index, or -1 for none
};

TEST_F(Render, TheCameraThatShowsIsTheHighestPriorityThenTheOneEnabledLast) {
  const CameraCase cases[] = {
      {"none", {}, {}, -1},
      {"equal priorities: the last enabled", {0, 0}, {}, 1},
      {"a higher priority wins over a later one", {5, 0}, {}, 0},
      {"re-activated counts as enabled last", {0, 0}, {-1, +1}, 0},
      {"a cut-scene camera on top of the player's", {0, 0, 10}, {-3, +3}, 2},
      {"the higher one deactivated", {1, 0, 7}, {-3}, 0},
      {"all deactivated", {0, 3}, {-1, -2}, -1},
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Camera*> cams;
    for (int p : c.priorities) cams.push_back(&camera("cam", p));
    // With two equal cameras and the switches -1, +1, camera 1 was enabled last at first. Camera 0
    // then goes off and on, becomes the latest and shows.
    for (int s : c.switches) cams[std::abs(s) - 1]->object().setActive(s > 0);
    EXPECT_EQ(Camera::main(), c.shown < 0 ? nullptr : cams[c.shown]);
    // The removals and the frame after them clear this case's cameras, which would otherwise
    // compete with those of the next.
    for (Camera* cam : cams) world().remove(cam->object());
    frames(1);
  }
}

TEST_F(Render, ADisabledOrRemovedCameraNoLongerShows) {
  Camera& player = camera("player");
  Camera& cutscene = camera("cutscene");
  // This disables the component and leaves its object active, the other way a camera can drop out
  // besides the deactivation tested above.
  cutscene.setEnabled(false);
  EXPECT_EQ(Camera::main(), &player);
  // The priorities are equal, so the camera shows again only because being enabled once more makes
  // it the latest.
  cutscene.setEnabled(true);
  EXPECT_EQ(Camera::main(), &cutscene);
  world().remove(cutscene.object());
  frames(1);
  EXPECT_EQ(Camera::main(), &player);
}

// --- Screen and world ---------------------------------------------------------------

TEST_F(Render, KnownPointsOnTheScreen) {
  Camera& cam = camera("cam");
  // The angle is vertical: tan(45°) is 1, so at depth 5 the view reaches 5 units up and down. The
  // camera stands at height 2, which puts the top edge at 7 and the bottom at -3.
  cam.fieldOfView = 90;  // half height = depth
  cam.transform().setPosition({1, 2, 3});
  // The view is wider than high by this factor, so at depth 5 the right edge lies 6.67 units from
  // the centre.
  const float aspect = 800.0f / 600.0f;
  struct Case {
    Vec3 world;
    // Here x and y are pixels from the bottom left corner and z is the depth in world units, not a
    // pixel value.
    Vec3 screen;
  } cases[] = {
      {{1, 2, 8}, {400, 300, 5}},                // straight ahead: the centre
      {{1, 7, 8}, {400, 600, 5}},                // top edge
      {{1, -3, 8}, {400, 0, 5}},                 // bottom edge
      {{1 + 5 * aspect, 2, 8}, {800, 300, 5}},   // right edge
      {{1 - 2.5f * aspect, 2, 5.5f}, {0, 300, 2.5f}},  // left edge, nearer
  };
  for (const Case& c : cases) {
    expectNear(cam.worldToScreenPoint(c.world), c.screen);
    expectNear(cam.screenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(Render, ScreenToWorldAndBackRoundTripsForATurnedCamera) {
  Camera& cam = camera("cam");
  cam.fieldOfView = 50;
  cam.transform().setPosition({-4, 3, 10});
  // Turned about all three axes, so a wrong order of rotations or a missed inverse can't cancel
  // out as it might with a single turn.
  cam.transform().setEulerAngles({20, 135, 10});
  for (Vec3 s : {Vec3{0, 0, 1}, Vec3{800, 600, 40}, Vec3{123, 456, 7.5f}, Vec3{400, 300, 0.5f}}) {
    Vec3 world = cam.screenToWorldPoint(s);
    // The tolerance is wider because an error made in world space grows when it is scaled up to
    // pixels.
    expectNear(cam.worldToScreenPoint(world), s, 2e-3f);
    // The depth is the distance along the camera's forward.
    EXPECT_NEAR(plat::dot(world - cam.transform().position(), cam.transform().forward()), s.z, 1e-3f);
  }
}

TEST_F(Render, ARayThroughAScreenPointStartsOnTheNearPlaneAndPassesThroughThePointsBehindIt) {
  Camera& cam = camera("cam");
  cam.nearClip = 0.5f;
  cam.transform().setPosition({0, 1, 0});
  cam.transform().setEulerAngles({0, 90, 0});  // looking along +X
  plat::Ray centre = cam.screenPointToRay({400, 300});
  // Half a unit from the camera along +X, which is the near clip distance. The height of 1 is
  // unchanged.
  expectNear(centre.origin, {0.5f, 1, 0});
  expectNear(centre.direction, {1, 0, 0});

  Vec2 corner{10, 590};
  plat::Ray ray = cam.screenPointToRay(corner);
  EXPECT_NEAR(ray.direction.length(), 1, 1e-5f);
  Vec3 far = cam.screenToWorldPoint({corner.x, corner.y, 30});
  // Off centre, the way along the ray is longer than the difference in depth, so the true distance
  // is measured and walked. Landing on the point shows that the direction is right.
  Vec3 along = ray.origin + ray.direction * plat::distance(ray.origin, far);
  expectNear(along, far, 1e-3f);
}

// --- Materials --------------------------------------------------------------------

TEST_F(Render, AMaterialFileGivesItsPropertiesAndEachRendererItsOwnCopy) {
  // The text also holds a comment line, which the loader has to accept.
  std::string file = write("brick.json", R"({
    // a wall
    "shader": "Lit",
    "mainTexture": "textures/brick.png",
    "color": [1, 0.5, 0.25],
    "floats": { "gloss": 0.75 },
    "colors": { "emission": "#FF000080" },
    "textures": { "normals": "textures/brick_n.png" }
  })");
  std::vector<plat::LoadIssue> issues;
  auto brick = plat::Material::load(file, issues);
  ASSERT_TRUE(brick) << (issues.empty() ? "" : issues[0].text());
  EXPECT_EQ(brick->name, "brick");
  EXPECT_EQ(brick->shader, "Lit");
  EXPECT_EQ(brick->mainTexture.path(), "textures/brick.png");
  // Three numbers give an opaque colour: the alpha left out becomes 1.
  EXPECT_EQ(brick->color, (plat::Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(brick->getFloat("gloss"), 0.75f);
  // The last pair of hex digits is the alpha: 80 is 128, so 128/255 or about 0.502.
  EXPECT_FLOAT_EQ(brick->getColor("emission").a, 128 / 255.0f);
  EXPECT_EQ(brick->getTexture("normals").path(), "textures/brick_n.png");
  EXPECT_EQ(brick->getFloat("missing", -1), -1);
  EXPECT_FALSE(brick->hasProperty("missing"));

  auto& a = world().createObject("a").add<plat::MeshRenderer>();
  auto& b = world().createObject("b").add<plat::MeshRenderer>();
  a.setMaterial(plat::Asset<plat::Material>(file));
  b.setMaterial(plat::Asset<plat::Material>(file));
  // material() gives the renderer its own copy to change. The checks below find the old 0.75 both
  // in b, which uses the same file, and in the shared material behind a.
  a.material().setFloat("gloss", 0.1f);
  a.material().setColor("tint", {0, 1, 0, 1});
  EXPECT_EQ(a.material().getFloat("gloss"), 0.1f);
  EXPECT_EQ(a.material().getColor("tint"), (plat::Color{0, 1, 0, 1}));
  EXPECT_EQ(b.material().getFloat("gloss"), 0.75f);
  EXPECT_EQ(a.sharedMaterial().get()->getFloat("gloss"), 0.75f);
  // A new shared material drops the renderer's changed copy.
  a.setMaterial(plat::Asset<plat::Material>(file));
  EXPECT_EQ(a.material().getFloat("gloss"), 0.75f);
}

TEST_F(Render, ProblemsInAMaterialFileNameTheFileTheLineAndTheKey) {
  struct Case {
    const char* text;
    int line;
    const char* field;
    const char* says;
  } cases[] = {
      {"{\n \"shadr\": \"Lit\"\n}", 2, "shadr", "did you mean 'shader'"},
      {"{\n \"floats\": {\n  \"gloss\": \"high\"\n }\n}", 3, "floats.gloss", "expected a number"},
      {"{\n \"color\": [1, 2]\n}", 2, "color", ""},
      {"[1]", 1, "", "one object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string file = write("bad.json", c.text);
    std::vector<plat::LoadIssue> issues;
    EXPECT_FALSE(plat::Material::load(file, issues));
    // One mistake must give exactly one issue, with no follow-up errors from the same cause.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].file, file);
    EXPECT_EQ(issues[0].line, c.line);
    EXPECT_EQ(issues[0].field, c.field);
    EXPECT_NE(issues[0].message.find(c.says), std::string::npos) << issues[0].message;
  }
  // Used as an asset, a broken file logs and reads as no material.
  auto& r = world().createObject("r").add<plat::MeshRenderer>();
  r.setMaterial(plat::Asset<plat::Material>(write("broken.json", "{ \"shadr\": 1 }")));
  EXPECT_EQ(r.sharedMaterial().get(), nullptr);
  EXPECT_TRUE(plat::Log::seenPrefix("[engine] " + (dir_ / "broken.json").string()));
  // With no shared material to copy, the renderer still hands out a usable one with the "Standard"
  // shader, so callers need no null check.
  EXPECT_EQ(r.material().shader, "Standard");
}

TEST_F(Render, AMeshInContentIsAPrimitiveNameOrAFilePath) {
  struct Case {
    // A name that is no primitive needs a file extension to count as a path. The dot in
    // "meshes.v2/car" belongs to the folder, so that name fails just as "meshes/car" does.
    const char* mesh;
    bool ok;
  } cases[] = {{"box", true},      {"capsule", true},       {"meshes/car.obj", true}, {"boxx", false},
               {"meshes/car", false}, {"meshes.v2/car", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh);
    // The mesh name is pasted between the quotes unescaped, so the cases must not contain quotes
    // or backslashes.
    std::string text = std::string(R"({"objects": [{"id": 1, "name": "Thing", "components": [)") +
                       R"({"type": "MeshRenderer", "mesh": ")" + c.mesh + R"("}]}]})";
    plat::Node tree;
    std::vector<plat::LoadIssue> issues;
    ASSERT_TRUE(plat::parseJson(text, "scenes/thing.json", tree, issues));
    plat::SceneBuild build(world(), "scenes/thing.json", tree);
    // The order is parse, step, then finish. The result of finish() tells whether the content was
    // accepted, and issues() holds the reasons if not.
    build.step(100);
    EXPECT_EQ(build.finish(), c.ok);
    if (c.ok) {
      EXPECT_EQ(world().findByName("Thing")->get<plat::MeshRenderer>()->mesh.source, c.mesh);
      // The next case looks up "Thing" by name again and must not find this one.
      world().remove(*world().findByName("Thing"));
    } else {
      ASSERT_FALSE(build.issues().empty());
      EXPECT_NE(build.issues()[0].text().find("MeshRenderer.mesh"), std::string::npos) << build.issues()[0].text();
    }
    frames(1);
  }
  std::vector<plat::LoadIssue> issues;
  plat::Node tree;
  // A near miss of a primitive's name must be answered with a suggestion, not just refused.
  plat::parseJson(R"({"objects": [{"id": 1, "components": [{"type": "MeshRenderer", "mesh": "spher"}]}]})", "s.json",
                  tree, issues);
  plat::SceneBuild build(world(), "s.json", tree);
  build.step(100);
  EXPECT_FALSE(build.finish());
  ASSERT_FALSE(build.issues().empty());
  EXPECT_NE(build.issues()[0].message.find("did you mean 'sphere'"), std::string::npos);
}

// --- Particles ----------------------------------------------------------------------

TEST_F(Render, AParticleEffectPlaysForItsDurationFromActivationOrPlay) {
  struct Case {
    const char* what;
    float duration;
    bool loop;
    bool playOnAwake;
    // At 0.1 s a frame, 9 frames make 0.9 s of a 1 s effect and it still plays. With 10 frames the
    // duration is reached and it is over.
    int framesRun;  // of 0.1 s
    bool playing;
  } cases[] = {
      {"just activated", 1, false, true, 0, true},
      {"within its time", 1, false, true, 9, true},
      {"over", 1, false, true, 10, false},
      {"looping keeps on", 1, true, true, 35, true},
      {"not played on activation", 1, false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& holder = world().createObject("fx");
    // The object is inactive while the effect is added and set up, so playOnAwake and the rest
    // have their values when activation reads them.
    holder.setActive(false);
    auto& fx = holder.add<plat::ParticleEffect>();
    fx.duration = c.duration;
    fx.loop = c.loop;
    fx.playOnAwake = c.playOnAwake;
    holder.setActive(true);
    frames(c.framesRun);
    EXPECT_EQ(fx.isPlaying(), c.playing);
    world().remove(holder);
    frames(1);
  }
}

TEST_F(Render, AParticleClockRestartsOnPlayStopsOnDeactivationAndFreezesAtTimeScaleZero) {
  auto& fx = world().createObject("fx").add<plat::ParticleEffect>();
  fx.duration = 1;
  // Runs 0.6 s of the 1 s before play() is called. Without a restart the next 6 frames would bring
  // the clock to 1.2 s and the effect would be over.
  frames(6);
  fx.play();
  frames(6);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_NEAR(fx.time(), 0.6f, 1e-4f);
  engine.setTimeScale(0);
  // These 10 frames would end the effect if they counted, so it still plays only because scaled
  // time stands still.
  frames(10);
  EXPECT_TRUE(fx.isPlaying());
  engine.setTimeScale(1);
  // Continues from 0.6 s: 4 frames more reach 1.0 s and the effect ends, so the pause neither lost
  // nor added time.
  frames(4);
  EXPECT_FALSE(fx.isPlaying());

  fx.object().setActive(true);
  // Started again first, so that the stop seen next comes from the deactivation and not from the
  // effect having run out.
  fx.play();
  fx.object().setActive(false);
  EXPECT_FALSE(fx.isPlaying());
  fx.play();  // refused while inactive
  EXPECT_FALSE(fx.isPlaying());
  fx.object().setActive(true);  // plays on activation
  EXPECT_TRUE(fx.isPlaying());
}

}  // namespace

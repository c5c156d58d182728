// The small facilities: the screen fader (starts covered, inverted naming,
// queue, made from a template), tweens (snapping at every step, exact ends,
// replacement, sequencing, scale), speech bubbles, the minimap's markers, and
// what playthrough scripts read of them.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/fade/fader.h"
#include "platform/fade/screen_fader.h"
#include "platform/minimap/minimap.h"
#include "platform/render/camera.h"
#include "platform/runner/script_runner.h"
#include "platform/speech/speech_bubble.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/panel.h"

namespace {

using plat::Vec2;
using plat::Vec3;
using Facilities = plat::testing::EngineTest;

// --- The screen fader ---------------------------------------------------------------

TEST_F(Facilities, AFaderStartsCoveredAndFadeOutRevealsWhileFadeInCovers) {
  auto& fader = world().createObject("fader").add<plat::ScreenFader>();
  // Alpha 1 is fully covered and 0 fully clear.
  EXPECT_EQ(fader.alpha(), 1);
  EXPECT_FALSE(fader.isFading());

  fader.fadeOut(1);
  frames(5);
  // Halfway values come from adding up steps of 0.1 s and get a tolerance; the ends must be hit
  // exactly.
  EXPECT_NEAR(fader.alpha(), 0.5f, 1e-4f);
  frames(5);
  EXPECT_EQ(fader.alpha(), 0);
  EXPECT_FALSE(fader.isFading());

  fader.fadeIn(0.5f);
  frames(5);
  EXPECT_EQ(fader.alpha(), 1);
}

TEST_F(Facilities, FadeRequestsQueueAndRunOneAfterAnother) {
  auto& fader = world().createObject("fader").add<plat::ScreenFader>();
  // A new fader is already covered, so it is cleared first to make the covering visible.
  fader.setAlpha(0);
  fader.fadeIn(1);   // cover over 1 s ...
  fader.fadeOut(2);  // ... then reveal over 2 s
  // The fade that is running counts as queued until it ends, so two requests give 2.
  EXPECT_EQ(fader.queueLength(), 2);
  struct Step {
    int frames;
    float alpha;
    // Each row carries on from the one before: at 0.5 s half covered, at 1 s covered with the
    // first fade gone, at 2 s halfway through the slower reveal, at 3 s clear with nothing left.
    int queued;
  } steps[] = {{5, 0.5f, 2}, {5, 1, 1}, {10, 0.5f, 1}, {10, 0, 0}};
  for (const Step& s : steps) {
    frames(s.frames);
    EXPECT_NEAR(fader.alpha(), s.alpha, 1e-4f);
    EXPECT_EQ(fader.queueLength(), s.queued);
  }
}

TEST_F(Facilities, AnInstantFadeWithNothingQueuedTakesEffectInTheCallAndFadesRunWhilePaused) {
  auto& fader = world().createObject("fader").add<plat::ScreenFader>();
  fader.fadeOut(0);
  // No frame has run since the call, so the change must have happened inside it.
  EXPECT_EQ(fader.alpha(), 0);
  EXPECT_FALSE(fader.isFading());
  // Stops scaled time. The fade still finishes in 0.5 s, so it must count unscaled time.
  engine.setTimeScale(0);
  fader.fadeIn(0.5f);
  frames(5);
  EXPECT_EQ(fader.alpha(), 1);
}

class FaderFinding : public Facilities {
 protected:
  ~FaderFinding() override {
    // The template path is static, so one left set would reach the faders that later tests ask
    // for.
    plat::Fader::setTemplatePath("");
    std::filesystem::remove_all(dir_);
  }
  // Returns the full path of the written file; the temporary stream closes before that, so the
  // text is on disk by then.
  std::string writePrefab(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("lifesim_fader_" + std::to_string(getpid()));
};

TEST_F(FaderFinding, TheScenesFaderIsFoundElseOneIsMadeOnceAndStartsCovered) {
  auto& existing = world().createObject("hud").add<plat::ScreenFader>();
  EXPECT_EQ(plat::Fader::find(), &existing);
  world().remove(existing.object());
  frames(1);

  plat::ScreenFader* made = plat::Fader::find();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->alpha(), 1);
  EXPECT_TRUE(made->object().activeInScene());
  // The fader made by the first call is now part of the scene, so the second call finds it.
  EXPECT_EQ(plat::Fader::find(), made);  // not a second one
}

TEST_F(FaderFinding, AFaderMadeFromAnInactiveTemplateIsActiveAndCovered) {
  auto& tmpl = world().createObject("FaderTemplate");
  auto& faderOfTemplate = tmpl.add<plat::ScreenFader>();
  // White should be copied to the new fader. Alpha 0 and the inactive object should not be: a
  // fader made on demand has to be active and covered whatever its template says.
  faderOfTemplate.color = {1, 1, 1, 1};
  faderOfTemplate.setAlpha(0);
  tmpl.setActive(false);

  plat::ScreenFader* made = plat::Fader::find(tmpl);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, &faderOfTemplate);
  EXPECT_TRUE(made->object().activeInScene());
  EXPECT_EQ(made->alpha(), 1);
  EXPECT_EQ(made->color, (plat::Color{1, 1, 1, 1}));
  // The template itself stays switched off and can serve again.
  EXPECT_FALSE(tmpl.activeSelf());
}

TEST_F(FaderFinding, APrefabTemplateIsUsedWhenSetAndABadOneFallsBackToAPlainFader) {
  // The prefab is inactive and clear, like the template above, and must come out active and
  // covered. Its colour has three numbers, and the fourth becomes 1.
  plat::Fader::setTemplatePath(writePrefab("fader.json", R"({"objects": [
    {"id": 1, "name": "PrefabFader", "active": false,
     "components": [{"type": "ScreenFader", "color": [0, 0, 1], "alpha": 0}]}]})"));
  plat::ScreenFader* made = plat::Fader::find();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name(), "PrefabFader");
  EXPECT_EQ(made->color, (plat::Color{0, 0, 1, 1}));
  EXPECT_EQ(made->alpha(), 1);
  // Removed because find prefers a fader already in the scene, and the next prefab would never be
  // tried.
  world().remove(made->object());
  frames(1);

  // This file holds an object but no ScreenFader, so find falls back to a plain one, known by its
  // object's name, and logs the reason.
  plat::Fader::setTemplatePath(writePrefab("nofader.json", R"({"objects": [{"id": 1, "name": "Empty"}]})"));
  made = plat::Fader::find();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name(), "ScreenFader");
  // The fixture clears the log before each test, so the entry comes from this one.
  EXPECT_TRUE(plat::Log::seenPrefix("[engine] fader: prefab "));
}

// --- Tweens ---------------------------------------------------------------------------

class Tweens : public Facilities {
 protected:
  // Every call makes a new object that the world owns; the reference is good until that object is
  // removed.
  plat::Panel& panel(Vec2 at = {0, 0}) {
    auto& p = world().createObject("panel").add<plat::Panel>();
    p.setAnchoredPosition(at);
    return p;
  }
};

TEST_F(Tweens, APanelMovesToItsEndExactlySnappedToWholeUnitsAtEveryStepWhenAsked) {
  // The ends include fractions on purpose: even a snapped tween must finish on exactly 10.3, not
  // on 10. The second case also starts between whole units, so its first step already has to land
  // on one.
  struct Case {
    bool snap;
    Vec2 from, to;
    float seconds;
  } cases[] = {
      {true, {0, 0}, {10.3f, -7.7f}, 1},
      {true, {-3.5f, 2.25f}, {100, 40}, 0.7f},
      {false, {0, 0}, {10.3f, -7.7f}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.snap ? "snapped" : "smooth");
    plat::Panel& p = panel(c.from);
    plat::Tween::moveAnchored(p, c.to, c.seconds, c.snap);
    bool anyFraction = false;
    // Twenty frames are 2 s, twice the longest tween, so one that never arrives fails below
    // instead of looping on.
    for (int i = 0; i < 20; ++i) {
      frames(1);
      Vec2 at = p.anchoredPosition();
      bool whole = at.x == std::round(at.x) && at.y == std::round(at.y);
      // Leaves before the whole-unit check, which the exact end value need not pass.
      if (at == c.to) break;
      EXPECT_TRUE(whole || !c.snap) << "step " << i << ": " << at.x << ", " << at.y;
      anyFraction |= !whole;
    }
    EXPECT_EQ(p.anchoredPosition(), c.to);
    EXPECT_TRUE(anyFraction || c.snap);  // the smooth case really moves between whole units
    world().remove(p.object());
  }
}

TEST_F(Tweens, ANewerTweenOnTheSamePropertyReplacesTheOlder) {
  plat::Panel& p = panel();
  int olderDone = 0, newerDone = 0;
  auto older = plat::Tween::moveAnchored(p, {100, 0}, 1).onComplete([&] { ++olderDone; });
  frames(3);
  // Three frames of 0.1 s are three tenths of the way to 100.
  EXPECT_NEAR(p.anchoredPosition().x, 30, 1e-3f);
  auto newer = plat::Tween::moveAnchored(p, {0, 50}, 0.5f).onComplete([&] { ++newerDone; });
  frames(1);
  EXPECT_FALSE(older.running());
  EXPECT_TRUE(newer.running());
  // Tweens step in the order they were made: the older one took this frame's
  // step (to 40) before the newer one began there, a fifth of its way to 0.
  EXPECT_NEAR(p.anchoredPosition().x, 32, 1e-3f);
  // Enough frames for the older tween to have ended too, so its callback would have been counted
  // had it lived on.
  frames(10);
  EXPECT_EQ(p.anchoredPosition(), (Vec2{0, 50}));
  EXPECT_EQ(olderDone, 0);
  EXPECT_EQ(newerDone, 1);
}

TEST_F(Tweens, ADelayedTweenStartsFromWhereTheOneBeforeLeftIt) {
  plat::Panel& p = panel({0, 10});
  plat::Tween::moveAnchored(p, {-200, 10}, 0.2f, true);
  // Made while the panel is still at 0 but must read its start when the delay ends, at -200.
  // Halfway back is then -100; a start read at creation would run from 0 to 0. The waiting tween
  // must also leave the first one running, although both drive the same property.
  plat::Tween::moveAnchored(p, {0, 10}, 0.4f, true).delay(0.2f);
  frames(2);
  EXPECT_EQ(p.anchoredPosition(), (Vec2{-200, 10}));
  frames(2);
  EXPECT_EQ(p.anchoredPosition(), (Vec2{-100, 10}));
  frames(2);
  EXPECT_EQ(p.anchoredPosition(), (Vec2{0, 10}));
  // Finished tweens no longer count as running on their target.
  EXPECT_EQ(plat::Tween::runningOn(p), 0);
}

TEST_F(Tweens, ScaleTweensRunOnScaledTimeAndEndExactly) {
  plat::Transform& t = world().createObject("icon").transform();
  bool done = false;
  plat::Tween::scaleTo(t, {2, 0.5f, 3}, 0.4f).onComplete([&] { done = true; });
  frames(2);
  // From a scale of 1, half the way to 2 is 1.5, and half the way to 0.5 is 0.75.
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(t.localScale().y, 0.75f, 1e-4f);
  // Unlike the fader, this tween stands still while time is stopped, then takes its last two
  // frames.
  engine.setTimeScale(0);
  frames(5);
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
  engine.setTimeScale(1);
  frames(2);
  EXPECT_EQ(t.localScale(), (Vec3{2, 0.5f, 3}));
  EXPECT_TRUE(done);
}

TEST_F(Tweens, ATweenOfARemovedTargetOrOwnerEndsWithoutItsCompletion) {
  plat::Panel& p = panel();
  plat::Transform& other = world().createObject("other").transform();
  auto& owner = world().createObject("owner").add<plat::ScreenFader>();
  int calls = 0;
  auto gone = plat::Tween::moveAnchored(p, {10, 10}, 0.3f).onComplete([&] { ++calls; });
  // Here the target lives and the owner of the callback is removed: the scaling still runs to its
  // end, but the callback is dropped. The tween above loses its target and stops altogether.
  plat::Tween::scaleTo(other, {2, 2, 2}, 0.3f).onComplete(owner, [&] { ++calls; });
  world().remove(p.object());
  world().remove(owner.object());
  frames(5);
  EXPECT_FALSE(gone.running());
  EXPECT_EQ(other.localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(calls, 0);
}

// --- Speech bubbles ---------------------------------------------------------------------

TEST_F(Facilities, ASpeechBubbleShowsItsLineForItsTimeAndANewerLineStartsAfresh) {
  auto& npc = world().createObject("npc");
  plat::SpeechBubble& bubble = plat::SpeechBubble::show(npc, "Hello!", 1);
  EXPECT_TRUE(bubble.visible());
  EXPECT_EQ(bubble.text(), "Hello!");
  frames(6);
  // Comes 0.6 s into the first line and reuses the component, so `bubble` stays valid and the
  // count stays 1.
  plat::SpeechBubble::show(npc, "Still here?", 1);
  EXPECT_EQ(npc.getAll<plat::SpeechBubble>().size(), 1u);
  // The first line would have ended at 1 s; at 1.2 s the second still has 0.4 s left.
  frames(6);
  EXPECT_TRUE(bubble.visible());
  EXPECT_EQ(bubble.text(), "Still here?");
  frames(4);
  EXPECT_FALSE(bubble.visible());

  // A time of 0 means no limit, so the line is still up after 5 s.
  bubble.say("Until told", 0);
  frames(50);
  EXPECT_TRUE(bubble.visible());
  npc.setActive(false);
  // Checked without a frame between, so visibility follows the object's active state at once.
  EXPECT_FALSE(bubble.visible());
  npc.setActive(true);
  bubble.hide();
  EXPECT_FALSE(bubble.visible());
}

// --- The minimap ----------------------------------------------------------------------

TEST_F(Facilities, TheMinimapShowsTheLiveMarkersWithinItsRadiusOnTheGroundPlane) {
  auto& player = world().createObject("player");
  player.transform().setPosition({10, 0, 10});
  auto& map = world().createObject("map").add<plat::Minimap>();
  // With no tracked transform there is no centre to measure from, and the list is empty.
  EXPECT_TRUE(map.markersInRange().empty());  // nothing tracked yet
  map.setTracked(&player.transform());
  map.setRadarRadius(20);

  auto marker = [&](const char* name, Vec3 at) -> plat::MapMarker& {
    auto& m = world().createObject(name).add<plat::MapMarker>();
    m.transform().setPosition(at);
    return m;
  };
  // 19 m from the player and inside the radius of 20; "far" at 21 m is just outside.
  auto& near = marker("near", {10, 0, 29});
  auto& high = marker("high", {10, 500, 10});  // height does not count
  marker("far", {10, 0, 31});
  auto& pointer = marker("pointer", {1000, 0, 0});
  auto& goal = world().createObject("goal");
  goal.transform().setPosition({0, 0, 10});
  // A marker with a target counts at the target's place: the marker is about 990 m away, the goal
  // 10.
  pointer.target = &goal.transform();
  auto& off = marker("off", {10, 0, 10});
  off.setEnabled(false);

  // Comparing whole vectors also fixes the order, which here is the order of creation. The
  // disabled marker is missing although it sits on the player.
  EXPECT_EQ(map.markersInRange(), (std::vector<plat::MapMarker*>{&near, &high, &pointer}));
  map.setRadarRadius(5);
  // The distances are 19, 0 and 10, so a radius of 5 leaves just the one straight overhead.
  EXPECT_EQ(map.markersInRange(), (std::vector<plat::MapMarker*>{&high}));
}

// --- Playthrough scripts ----------------------------------------------------------

TEST_F(Facilities, ScriptsReadTheFaderTheShowingCameraAndTheDrunkView) {
  world().createObject("Hud").add<plat::ScreenFader>();
  auto& cameras = world().createObject("Cameras");
  // Made as a child of Cameras, which gives the path Cameras/Player that the script expects.
  world().createObject("Player", &cameras).add<plat::Camera>();
  auto& cutscene = world().createObject("Cutscene", &cameras);
  cutscene.add<plat::Camera>();
  // Off at first, so the player's camera is the main one until the script switches this one on.
  cutscene.setActive(false);
  plat::ScriptRunner script(engine, 10);
  // The fade takes 0.5 s and the wait allows 0.6, one frame of slack at 0.1 s a frame.
  ASSERT_TRUE(script.load(R"(expect static Fader.alpha == 1
call Hud ScreenFader.FadeOut 0.5
wait until static Fader.alpha == 0 within 0.6
expect static Camera.main == Cameras/Player
activate Cameras/Cutscene
expect static Camera.main == Cameras/Cutscene
expect static ImageEffects.drunk == false
)",
                          "facilities.play"))
      << script.result().reason;
  // Steps until the script ends, whether it passed or failed; the exit code then tells which, and
  // the reason is printed on failure.
  while (script.step()) {
  }
  EXPECT_EQ(script.result().exitCode, 0) << script.result().reason;
}

}  // namespace

// The advertisement service over the simulated network: start-up, loads,
// shows, fill and failure settings, and notices delivered between frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/engine_fixture.h"
#include "platform/core/type_info.h"
#include "platform/settings/settings.h"

namespace plat::testing {
namespace {

// Writes every notice it gets as one line.
struct Recorder : AdInitListener, AdLoadListener, AdShowListener {
  // One list for start-up, load and show notices, so tests can check the order across all three
  // kinds.
  std::vector<std::string> seen;
  void onAdsInitialized() override { seen.push_back("ready"); }
  void onAdsInitFailed(AdInitError e, std::string) override { seen.push_back(std::string("init failed ") + adErrorName(e)); }
  void onAdLoaded(std::string p) override { seen.push_back("loaded " + p); }
  void onAdLoadFailed(std::string p, AdLoadError e, std::string) override {
    seen.push_back("load failed " + p + " " + adErrorName(e));
  }
  void onShowFailed(std::string p, AdShowError e, std::string) override {
    seen.push_back("show failed " + p + " " + adErrorName(e));
  }
  void onShowStarted(std::string p) override { seen.push_back("started " + p); }
  void onShowClicked(std::string p) override { seen.push_back("clicked " + p); }
  void onShowCompleted(std::string p, AdShowCompletion c) override {
    // The completion is written as its enum number: the cases below expect 1 for completed and 0
    // for skipped.
    seen.push_back("completed " + p + " " + std::to_string(static_cast<int>(c)));
  }
};

using Lines = std::vector<std::string>;

// A listener that is a component: held weakly.
class AdsTestWatcher : public Component, public AdLoadListener {
  PLAT_COMPONENT(AdsTestWatcher)
 public:
  // Static, so the count can still be read after the component has been removed from the world.
  static inline int answers = 0;
  void onAdLoaded(std::string) override { ++answers; }
  void onAdLoadFailed(std::string, AdLoadError, std::string) override { ++answers; }
};
PLAT_REGISTER(AdsTestWatcher, r) {}

class AdsTest : public EngineTest {
 protected:
  // Settings are shared by all tests in the process, so they are cleared before and after each
  // one. A load time of 0.2 s is two frames, and the tests run three to be past it.
  AdsTest() {
    Settings::clear();
    Settings::set("ads.network.loadSeconds", "0.2");
  }
  ~AdsTest() override { Settings::clear(); }
  // Drops the start-up notice once the service is ready, so a test's list begins with its own
  // calls. Settings that a test needs are put in place before this call.
  void start() {
    Ads::initialize("1234567", true, &rec);
    frames(3);
    rec.seen.clear();
  }
  Recorder rec;
};

TEST_F(AdsTest, LoadThenShowRunsToCompletionAndUsesThePlacementUp) {
  start();
  Ads::load("Inter", &rec);
  EXPECT_TRUE(rec.seen.empty());  // never inside the call
  frames(3);
  // With no show time set, the show starts and completes within the next frame.
  Ads::show("Inter", &rec);
  frames(1);
  // The first show has used up the one loaded placement. Without another load this one fails, and
  // the network's count of shows stays at 1.
  Ads::show("Inter", &rec);
  frames(1);
  EXPECT_EQ(rec.seen, (Lines{"loaded Inter", "started Inter", "completed Inter 1", "show failed Inter NOT_READY"}));
  EXPECT_EQ(SimulatedAdNetwork::current()->shown("Inter"), 1);
}

// Loads asked for too early are kept and answered after start-up, while an early show fails on the
// next frame and is not tried again later.
TEST_F(AdsTest, LoadsBeforeStartUpWaitForItShowsFail) {
  Ads::load("Inter", &rec);
  Ads::show("Inter", &rec);
  frames(1);
  EXPECT_EQ(rec.seen, (Lines{"show failed Inter NOT_INITIALIZED"}));
  Ads::initialize("1234567", false, &rec);
  // Long enough for start-up followed by the waiting load, which only begins once the service is
  // ready.
  frames(6);
  EXPECT_EQ(rec.seen, (Lines{"show failed Inter NOT_INITIALIZED", "ready", "loaded Inter"}));
  EXPECT_TRUE(Ads::isInitialized());
}

struct InitCase {
  const char* name;
  // An empty name means that no setting is changed for the case.
  const char* setting;
  const char* value;
  const char* gameId;
  // The start-up line that must come first and appear exactly once.
  const char* result;
};
class StartUp : public AdsTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(StartUp, AnswersOnce) {
  const InitCase& c = GetParam();
  if (*c.setting) Settings::set(c.setting, c.value);
  // Asked for before start-up, so the list can also hold this load's answer. The start-up notice
  // must still come ahead of it.
  Ads::load("Inter", &rec);
  Ads::initialize(c.gameId, true, &rec);
  Ads::initialize(c.gameId, true, &rec);  // ignored
  frames(3);
  ASSERT_FALSE(rec.seen.empty());
  EXPECT_EQ(rec.seen.front(), c.result);
  EXPECT_EQ(std::count(rec.seen.begin(), rec.seen.end(), c.result), 1);
}

// An empty game id is refused with INVALID_ARGUMENT and needs no setting, whereas an unsupported
// platform and a failed start-up both report INTERNAL_ERROR.
INSTANTIATE_TEST_SUITE_P(Settings, StartUp,
                         ::testing::Values(InitCase{"Ok", "", "", "1234567", "ready"},
                                           InitCase{"NotSupported", "ads.network.supported", "false", "1234567",
                                                    "init failed INTERNAL_ERROR"},
                                           InitCase{"Fails", "ads.network.failInit", "true", "1234567",
                                                    "init failed INTERNAL_ERROR"},
                                           InitCase{"NoGameId", "", "", "", "init failed INVALID_ARGUMENT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, FailedStartUpFailsTheWaitingLoads) {
  Settings::set("ads.network.failInit", "true");
  Ads::load("Inter", &rec);
  Ads::initialize("1234567", true, &rec);
  frames(2);
  // The start-up failure is told first, then the load that was waiting for it; the load is not
  // left without an answer.
  EXPECT_EQ(rec.seen, (Lines{"init failed INTERNAL_ERROR", "load failed Inter INTERNAL_ERROR"}));
}

TEST_F(AdsTest, NoFillFailsTheLoad) {
  // A fill of 0 means that no load finds an advertisement. Start-up still succeeds.
  Settings::set("ads.network.fill", "0");
  start();
  Ads::load("Inter", &rec);
  frames(3);
  EXPECT_EQ(rec.seen, (Lines{"load failed Inter NO_FILL"}));
  EXPECT_FALSE(SimulatedAdNetwork::current()->isLoaded("Inter"));
}

// Requests for a placement that is already loading share its answer. Each listener is told once,
// even rec, which asked twice.
TEST_F(AdsTest, ALoadOnItsWayIsJoined) {
  start();
  Recorder other;
  Ads::load("Inter", &rec);
  Ads::load("Inter", &rec);
  Ads::load("Inter", &other);
  frames(3);
  EXPECT_EQ(rec.seen, (Lines{"loaded Inter"}));
  EXPECT_EQ(other.seen, (Lines{"loaded Inter"}));
}

struct ShowCase {
  const char* name;
  // Setting names and values, applied before start-up.
  std::vector<std::pair<const char*, const char*>> settings;
  Lines seen;
};
class Shows : public AdsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(Shows, BySettings) {
  for (auto& [key, value] : GetParam().settings) Settings::set(key, value);
  start();
  Ads::load("Inter", &rec);
  frames(3);
  // Leaves out the "loaded" line, so each case lists only what the show reports.
  rec.seen.clear();
  Ads::show("Inter", &rec);
  frames(1);
  EXPECT_EQ(rec.seen, GetParam().seen);
}

// One frame is run after the show. That is enough for a show without a duration to finish, while
// the five-second one has only started. A failing player gives neither a start nor a completion.
INSTANTIATE_TEST_SUITE_P(
    Settings, Shows,
    ::testing::Values(ShowCase{"Completed", {}, {"started Inter", "completed Inter 1"}},
                      ShowCase{"Skipped", {{"ads.network.completion", "skipped"}}, {"started Inter", "completed Inter 0"}},
                      ShowCase{"Clicked", {{"ads.network.click", "true"}}, {"started Inter", "clicked Inter", "completed Inter 1"}},
                      ShowCase{"PlayerFails", {{"ads.network.failShows", "true"}}, {"show failed Inter VIDEO_PLAYER_ERROR"}},
                      ShowCase{"Lasting", {{"ads.network.showSeconds", "5"}}, {"started Inter"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, BadCompletionSettingIsNamedAndTakenAsCompleted) {
  // Misspelt on purpose: an unknown value falls back to a completed show, and the log names both
  // the setting and the value.
  Settings::set("ads.network.completion", "skiped");
  start();
  Ads::load("Inter", &rec);
  frames(3);
  Ads::show("Inter", &rec);
  frames(1);
  EXPECT_EQ(rec.seen.back(), "completed Inter 1");
  EXPECT_TRUE(Log::seenPrefix("[engine] ads: setting ads.network.completion has the unknown value 'skiped'"));
}

TEST_F(AdsTest, OneShowAtATime) {
  // Keeps A on screen while B is asked for. B is loaded as well, so its failure is due to the
  // running show and not to a missing load.
  Settings::set("ads.network.showSeconds", "1");
  start();
  Ads::load("A", &rec);
  Ads::load("B", &rec);
  frames(3);
  rec.seen.clear();
  Ads::show("A", &rec);
  Ads::show("B", &rec);
  frames(1);
  EXPECT_EQ(rec.seen, (Lines{"started A", "show failed B ALREADY_SHOWING"}));
}

TEST_F(AdsTest, ARemovedListenerGetsNothing) {
  start();
  // The static count carries over from earlier use, so it is reset here.
  AdsTestWatcher::answers = 0;
  SceneObject& o = world().createObject("Watcher");
  Ads::load("Inter", &o.add<AdsTestWatcher>());
  // Removed while the load is still on its way. The notice is dropped, but the load itself goes on
  // and the placement ends up loaded.
  world().remove(o);
  frames(3);
  EXPECT_EQ(AdsTestWatcher::answers, 0);
  EXPECT_TRUE(SimulatedAdNetwork::current()->isLoaded("Inter"));
}

}  // namespace
}  // namespace plat::testing

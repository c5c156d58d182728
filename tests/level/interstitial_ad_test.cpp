// The interstitial: a show that fails loads the placement, and the load
// shows it.
#include <gtest/gtest.h>

#include "level/interstitial_ad_example.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/engine_fixture.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

namespace {

// Acts as its own listener because starting the service takes one. The outcome of the start does
// not matter to these tests, so the callbacks are empty.
class InterstitialTest : public plat::testing::EngineTest, public plat::AdInitListener {
 protected:
  InterstitialTest() {
    plat::Settings::clear();
    // Loads answer after 0.2 s, which is two frames, so a handful of frames covers a failed show,
    // its load and the second show.
    plat::Settings::set("ads.network.loadSeconds", "0.2");
    ad = &world().createObject("Ads").add<InterstitialAdExample>();
  }
  ~InterstitialTest() override { plat::Settings::clear(); }
  void onAdsInitialized() override {}
  void onAdsInitFailed(plat::AdInitError, std::string) override {}
  // Returns after three frames, so the service has started by the time a test goes on. Settings a
  // test changes are put in place before this call.
  void startService() {
    plat::Ads::initialize("1234567", true, this);
    frames(3);
  }
  plat::SimulatedAdNetwork& network() { return *plat::SimulatedAdNetwork::current(); }
  InterstitialAdExample* ad = nullptr;
};

TEST_F(InterstitialTest, FirstShowFailsLoadsAndThenShows) {
  startService();
  ad->ShowAd();
  frames(5);
  EXPECT_EQ(network().shown("Interstitial_Android"), 1);
  EXPECT_TRUE(plat::Log::seen("Showing Ad: Interstitial_Android"));
  EXPECT_TRUE(plat::Log::seen(
      "Error showing Ad Unit Interstitial_Android: NOT_READY - 'Interstitial_Android' is not loaded"));
  EXPECT_TRUE(plat::Log::seen("Loading Ad: Interstitial_Android"));
  // The line appears once for the show that failed and once for the one that followed the load,
  // though the advertisement was shown a single time.
  EXPECT_EQ(plat::Log::count("Showing Ad: Interstitial_Android"), 2u);
}

// The notice is delivered by hand, without a load. What counts is the request made in answer to
// it, so the check reads showRequests and not shown.
TEST_F(InterstitialTest, LoadedNoticeShowsAtOnce) {
  startService();
  ad->onAdLoaded("Interstitial_Android");
  EXPECT_EQ(network().showRequests("Interstitial_Android"), 1);
}

TEST_F(InterstitialTest, NoFillKeepsReloading) {
  plat::Settings::set("ads.network.fill", "0");
  startService();
  ad->ShowAd();
  frames(10);  // one second: a load answered every 0.2 s
  // At one answer per 0.2 s there is room for about five loads in a second; asking for at least
  // four leaves slack for the frame in which the chain starts.
  EXPECT_GE(network().loadRequests("Interstitial_Android"), 4);
  EXPECT_TRUE(plat::Log::seen(
      "Error loading Ad Unit: Interstitial_Android - NO_FILL - no advertisement to fill 'Interstitial_Android'"));
  EXPECT_EQ(network().shown("Interstitial_Android"), 0);
}

// A show asked for too early is not lost: nothing appears while the service is down, and the
// advertisement follows once it runs, without a second ShowAd call.
TEST_F(InterstitialTest, BeforeTheServiceStartsTheShowWaitsForTheLoad) {
  ad->ShowAd();
  frames(3);
  EXPECT_EQ(network().shown("Interstitial_Android"), 0);
  startService();
  frames(5);
  EXPECT_EQ(network().shown("Interstitial_Android"), 1);
}

}  // namespace

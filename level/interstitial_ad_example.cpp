/*
 * Passes the unit id and this object to the ad service for loading and showing, and chains the
 * replies: a finished load goes to ShowAd, while a failed load or a failed show goes back to
 * LoadAd. The started, clicked and completed notices do nothing, so a completed show ends the
 * chain.
 */
#include "level/interstitial_ad_example.h"

#include "platform/log/log.h"

PLAT_REGISTER(InterstitialAdExample, r) {
  r.field("_androidAdUnitId", &InterstitialAdExample::_androidAdUnitId);
  r.op("ShowAd", &InterstitialAdExample::ShowAd);
  r.op("LoadAd", &InterstitialAdExample::LoadAd);
  r.op("onAdLoaded", &InterstitialAdExample::onAdLoaded);
}

void InterstitialAdExample::ShowAd() {
  plat::Log::write("Showing Ad: " + _androidAdUnitId);
  plat::Ads::show(_androidAdUnitId, this);
}

void InterstitialAdExample::LoadAd() {
  plat::Log::write("Loading Ad: " + _androidAdUnitId);
  plat::Ads::load(_androidAdUnitId, this);
}

// The placement argument is ignored; what gets shown is the unit named by _androidAdUnitId.
void InterstitialAdExample::onAdLoaded(std::string) { ShowAd(); }

void InterstitialAdExample::onAdLoadFailed(std::string placement, plat::AdLoadError error, std::string message) {
  plat::Log::write("Error loading Ad Unit: " + placement + " - " + plat::adErrorName(error) + " - " + message);
  LoadAd();
}

void InterstitialAdExample::onShowFailed(std::string placement, plat::AdShowError error, std::string message) {
  plat::Log::write("Error showing Ad Unit " + placement + ": " + plat::adErrorName(error) + " - " + message);
  LoadAd();
}

void InterstitialAdExample::onShowStarted(std::string) {}
void InterstitialAdExample::onShowClicked(std::string) {}
void InterstitialAdExample::onShowCompleted(std::string, plat::AdShowCompletion) {}

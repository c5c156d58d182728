#pragma once
// The interstitial advertisement: ShowAd asks the advertisement service to
// show the placement; a failed show loads it, and a finished load shows it.
#include <string>

#include "platform/ads/ads.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"

class InterstitialAdExample : public plat::Component, public plat::AdLoadListener, public plat::AdShowListener {
  PLAT_COMPONENT(InterstitialAdExample)
 public:
  std::string _androidAdUnitId = "Interstitial_Android";

  void ShowAd();
  void LoadAd();

  // The service's notices. The menu calls onAdLoaded directly to show an
  // interstitial at once.
  void onAdLoaded(std::string placement) override;
  void onAdLoadFailed(std::string placement, plat::AdLoadError error, std::string message) override;
  void onShowFailed(std::string placement, plat::AdShowError error, std::string message) override;
  void onShowStarted(std::string placement) override;
  void onShowClicked(std::string placement) override;
  void onShowCompleted(std::string placement, plat::AdShowCompletion state) override;
};

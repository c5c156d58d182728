#pragma once
// The advertisement service: start it once, then load and show placements
// by name. Every answer comes back to a listener between frames (the
// engine's service-notice phase), never inside the call that asked.
//
//   plat::Ads::initialize(gameId, testMode, this);
//   plat::Ads::load("Interstitial_Android", this);   // -> onAdLoaded
//   plat::Ads::show("Interstitial_Android", this);   // -> onShowStarted, onShowCompleted
//
// A listener that is also a component or scene object is held weakly: once
// it is removed its notices are dropped. Any other listener must outlive
// its requests. Loads asked for before the service has started wait for the
// start-up (and fail if it fails); a show asked for before then fails with
// NotInitialized. A second load of a placement while one is on its way
// joins it. A shown placement is used up: it has to be loaded again before
// the next show.
//
// This build talks to a simulated network (simulated_ad_network.h).
#include <string>

namespace plat {

enum class AdInitError { Unknown, InvalidArgument, InternalError };
enum class AdLoadError { Unknown, NoFill, InternalError, InvalidArgument, Timeout };
enum class AdShowError { NotInitialized, NotReady, AlreadyShowing, VideoPlayerError, NoConnection, InternalError, Unknown };
enum class AdShowCompletion { Skipped = 0, Completed = 1, Unknown = 2 };

const char* adErrorName(AdInitError);
const char* adErrorName(AdLoadError);
const char* adErrorName(AdShowError);

class AdInitListener {
 public:
  virtual void onAdsInitialized() = 0;
  virtual void onAdsInitFailed(AdInitError error, std::string message) = 0;

 protected:
  ~AdInitListener() = default;
};

class AdLoadListener {
 public:
  virtual void onAdLoaded(std::string placement) = 0;
  virtual void onAdLoadFailed(std::string placement, AdLoadError error, std::string message) = 0;

 protected:
  ~AdLoadListener() = default;
};

class AdShowListener {
 public:
  virtual void onShowFailed(std::string placement, AdShowError error, std::string message) = 0;
  virtual void onShowStarted(std::string placement) = 0;
  virtual void onShowClicked(std::string placement) = 0;
  virtual void onShowCompleted(std::string placement, AdShowCompletion state) = 0;

 protected:
  ~AdShowListener() = default;
};

// Without a running engine every call does nothing and the queries are false.
struct Ads {
  static bool isSupported();
  static bool isInitialized();
  // Starting a service that has started (or is starting) is ignored (logged).
  static void initialize(const std::string& gameId, bool testMode, AdInitListener* listener);
  static void load(const std::string& placement, AdLoadListener* listener);
  static void show(const std::string& placement, AdShowListener* listener);
};

}  // namespace plat

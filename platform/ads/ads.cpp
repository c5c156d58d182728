/*
 * Passes each advertisement call on to the simulated network of the running engine and turns error
 * codes into fixed names. The network is looked up afresh on every call, so no pointer to it is
 * kept from one engine to the next.
 */
#include "platform/ads/ads.h"

#include "platform/ads/simulated_ad_network.h"

namespace plat {

const char* adErrorName(AdInitError e) {
  // There is no default case, so a compiler can warn when an enumerator is added without a name.
  // Unknown and values outside the enum both reach the final return.
  switch (e) {
    case AdInitError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdInitError::InternalError: return "INTERNAL_ERROR";
    case AdInitError::Unknown: break;
  }
  return "UNKNOWN";
}

const char* adErrorName(AdLoadError e) {
  switch (e) {
    case AdLoadError::NoFill: return "NO_FILL";
    case AdLoadError::InternalError: return "INTERNAL_ERROR";
    case AdLoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdLoadError::Timeout: return "TIMEOUT";
    case AdLoadError::Unknown: break;
  }
  return "UNKNOWN";
}

const char* adErrorName(AdShowError e) {
  switch (e) {
    case AdShowError::NotInitialized: return "NOT_INITIALIZED";
    case AdShowError::NotReady: return "NOT_READY";
    case AdShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case AdShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
    case AdShowError::NoConnection: return "NO_CONNECTION";
    case AdShowError::InternalError: return "INTERNAL_ERROR";
    case AdShowError::Unknown: break;
  }
  return "UNKNOWN";
}

bool Ads::isSupported() {
  auto* n = SimulatedAdNetwork::current();
  return n && n->supported();
}

bool Ads::isInitialized() {
  auto* n = SimulatedAdNetwork::current();
  return n && n->initialized();
}

void Ads::initialize(const std::string& gameId, bool testMode, AdInitListener* listener) {
  // Without an engine the request is dropped, and the listener gets no answer, not even a failure.
  if (auto* n = SimulatedAdNetwork::current()) n->initialize(gameId, testMode, listener);
}

void Ads::load(const std::string& placement, AdLoadListener* listener) {
  if (auto* n = SimulatedAdNetwork::current()) n->load(placement, listener);
}

void Ads::show(const std::string& placement, AdShowListener* listener) {
  if (auto* n = SimulatedAdNetwork::current()) n->show(placement, listener);
}

}  // namespace plat

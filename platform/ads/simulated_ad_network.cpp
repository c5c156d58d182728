/*
 * Imitates an ad network with a queue of timed closures. Start-up, load and show requests update
 * the state at once but post their answers as notices, and deliverServiceNotices later runs those
 * that are due. A placement moves from loading_ to loaded_ when its load is filled, and show takes
 * it out again. showing_ holds the placement from the accepted show until its completion notice,
 * which blocks other shows meanwhile.
 */
#include "platform/ads/simulated_ad_network.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/module_registry.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"
#include "platform/time/random.h"

namespace plat {

static const bool registered = ModuleRegistry::add(200, [] { return std::make_unique<SimulatedAdNetwork>(); });

namespace {

// A negative setting counts as 0, so an answer is never due before it was asked for.
float loadSeconds() { return std::max(0.0f, Settings::getFloat("ads.network.loadSeconds", 0.5f)); }
float showSeconds() { return std::max(0.0f, Settings::getFloat("ads.network.showSeconds", 0)); }

AdShowCompletion completionSetting() {
  std::string v = Settings::getString("ads.network.completion", "completed");
  if (v == "completed") return AdShowCompletion::Completed;
  if (v == "skipped") return AdShowCompletion::Skipped;
  if (v == "unknown") return AdShowCompletion::Unknown;
  Log::engine("ads: setting ads.network.completion has the unknown value '" + v +
              "' (completed, skipped or unknown); taken as completed");
  return AdShowCompletion::Completed;
}

// Fill draws come from their own generator, so that advertisements never
// shift the game's random numbers.
Random& fillRandom() {
  static Random r(0xad5);
  return r;
}

bool filled() {
  float fill = Settings::getFloat("ads.network.fill", 1);
  if (fill >= 1) return true;
  if (fill <= 0) return false;
  // With fill at 0.25, a draw of 0.1 is filled and one of 0.6 is not. Shares of 1 or more and 0 or
  // less return earlier and use up no draw.
  return fillRandom().value01() < fill;
}

}  // namespace

template <class L>
SimulatedAdNetwork::Listener<L>::Listener(L* l) : target(l) {
  // Whether the listener is also a Handled object is found out at run time. If it is not, or is
  // null, guarded stays false and get() hands back the pointer as it was given.
  if (auto* h = dynamic_cast<Handled*>(l)) {
    guard = Ref<Handled>(h);
    guarded = true;
  }
}

SimulatedAdNetwork* SimulatedAdNetwork::of(Engine& e) { return e.module<SimulatedAdNetwork>(); }

SimulatedAdNetwork* SimulatedAdNetwork::current() {
  Engine* e = Engine::currentOrNull();
  return e ? of(*e) : nullptr;
}

// Outside a running engine, the time of the last notice phase stands in for the clock.
double SimulatedAdNetwork::now() const {
  Engine* e = Engine::currentOrNull();
  return e ? e->unscaledNow() : clock_;
}

bool SimulatedAdNetwork::supported() const { return Settings::getBool("ads.network.supported", true); }

void SimulatedAdNetwork::post(float afterSeconds, std::function<void()> deliver) {
  notices_.push_back(Notice{now() + afterSeconds, std::move(deliver)});
}

void SimulatedAdNetwork::deliverServiceNotices(Engine& e) {
  clock_ = e.unscaledNow();
  // Only what was posted before this phase: answers to answers wait a frame.
  std::deque<Notice> due;
  // Due notices are moved out before any of them runs, because a delivery may post new ones and so
  // change notices_. They keep their posting order, even where a later one has the earlier due
  // time.
  for (auto it = notices_.begin(); it != notices_.end();) {
    if (it->due <= clock_) {
      due.push_back(std::move(*it));
      it = notices_.erase(it);
    } else {
      ++it;
    }
  }
  // Pending starts run ahead of the first delivery, and only if there is something to deliver.
  if (!due.empty()) e.runPendingStarts();
  for (auto& n : due) n.deliver();
}

void SimulatedAdNetwork::initialize(const std::string& gameId, bool testMode, AdInitListener* listener) {
  // A failed start leaves both flags false, so another attempt is accepted after it.
  if (initialized_ || initializing_) {
    Log::engine("ads: the service has already been started; start-up request ignored");
    return;
  }
  initializing_ = true;
  initListeners_.emplace_back(listener);
  Log::engine(std::string("ads: starting") + (testMode ? " in test mode" : ""));
  std::optional<InitFailure> failure;
  if (!supported()) failure = InitFailure{AdInitError::InternalError, "advertisements are not supported on this device"};
  else if (gameId.empty()) failure = InitFailure{AdInitError::InvalidArgument, "no game id given"};
  else if (Settings::getBool("ads.network.failInit", false))
    failure = InitFailure{AdInitError::InternalError, "the advertisement service could not start"};
  // Failures are due at once, while success takes the load delay. Either way the answer goes
  // through the queue, so the listener is not called from inside this method.
  post(failure ? 0 : loadSeconds(), [this, failure] { finishInit(failure); });
}

void SimulatedAdNetwork::finishInit(const std::optional<InitFailure>& failure) {
  // The flags are settled before the listeners run, so a callback that asks isInitialized()
  // already sees the outcome.
  initializing_ = false;
  initialized_ = !failure;
  // The list is emptied by the exchange before the calls, so the loop works on its own copy.
  for (auto& l : std::exchange(initListeners_, {}))
    if (auto* t = l.get()) {
      if (failure) t->onAdsInitFailed(failure->error, failure->message);
      else t->onAdsInitialized();
    }
  // Loads that waited for the start-up go out now, or fail with it.
  std::vector<std::string> waiting;
  // The names are copied first because the failure branch below erases entries from loading_.
  for (auto& [placement, listeners] : loading_) waiting.push_back(placement);
  for (auto& p : waiting) {
    if (!failure) {
      post(loadSeconds(), [this, p] { answerLoad(p); });
      continue;
    }
    // The entry is gone before its listeners hear of the failure, so one that asks again at once
    // opens a new entry instead of changing the list being walked.
    auto listeners = std::move(loading_[p]);
    loading_.erase(p);
    for (auto& l : listeners)
      if (auto* t = l.get()) t->onAdLoadFailed(p, AdLoadError::InternalError, failure->message);
  }
}

void SimulatedAdNetwork::load(const std::string& placement, AdLoadListener* listener) {
  ++loadRequests_[placement];
  // This must be read before the next line, where operator[] creates the entry and would make
  // every load look as if it were under way.
  bool onItsWay = loading_.count(placement) > 0;
  auto& listeners = loading_[placement];
  // A listener already waiting for this placement is not added twice. A null listener is left out,
  // but the load still goes ahead.
  if (listener && std::none_of(listeners.begin(), listeners.end(), [&](auto& l) { return l.target == listener; }))
    listeners.emplace_back(listener);
  // Before start-up the entry in loading_ is itself the queue; finishInit posts the answers for
  // what it finds there.
  if (onItsWay || !initialized_) return;
  post(loadSeconds(), [this, placement] { answerLoad(placement); });
}

void SimulatedAdNetwork::answerLoad(const std::string& placement) {
  auto listeners = std::move(loading_[placement]);
  loading_.erase(placement);
  // One draw decides for all listeners that joined this load, so they all get the same answer.
  bool fill = filled();
  if (fill) loaded_.insert(placement);
  for (auto& l : listeners)
    if (auto* t = l.get()) {
      if (fill) t->onAdLoaded(placement);
      else t->onAdLoadFailed(placement, AdLoadError::NoFill, "no advertisement to fill '" + placement + "'");
    }
}

void SimulatedAdNetwork::show(const std::string& placement, AdShowListener* listener) {
  ++showRequests_[placement];
  Listener<AdShowListener> who(listener);
  // The closure takes the listener wrapper by value, so the weak hold lasts until the notice is
  // delivered.
  auto fail = [&](AdShowError error, std::string message) {
    post(0, [who, placement, error, message] {
      if (auto* t = who.get()) t->onShowFailed(placement, error, message);
    });
  };
  if (!initialized_) return fail(AdShowError::NotInitialized, "the advertisement service has not started");
  if (!showing_.empty()) return fail(AdShowError::AlreadyShowing, "'" + showing_ + "' is showing");
  if (!loaded_.count(placement)) return fail(AdShowError::NotReady, "'" + placement + "' is not loaded");
  // The placement is used up before the failShows test, so a show that fails in the player needs a
  // new load too. The refusals above leave it loaded.
  loaded_.erase(placement);
  if (Settings::getBool("ads.network.failShows", false))
    return fail(AdShowError::VideoPlayerError, "the advertisement could not be played");
  startShow(placement, who);
}

void SimulatedAdNetwork::startShow(const std::string& placement, Listener<AdShowListener> who) {
  // Set at the request, not at the start notice, so a second show in the same frame is refused as
  // AlreadyShowing.
  showing_ = placement;
  bool click = Settings::getBool("ads.network.click", false);
  post(0, [this, who, placement, click] {
    ++shown_[placement];
    if (auto* t = who.get()) t->onShowStarted(placement);
    // The listener is fetched again because onShowStarted may have removed it.
    if (auto* t = who.get(); t && click) t->onShowClicked(placement);
  });
  // The completion state is fixed when the show starts; changing the setting while it runs affects
  // only later shows.
  AdShowCompletion state = completionSetting();
  post(showSeconds(), [this, who, placement, state] {
    // Cleared before the callback, so that a listener can show another loaded placement from
    // onShowCompleted.
    showing_.clear();
    if (auto* t = who.get()) t->onShowCompleted(placement, state);
  });
}

static int countOf(const std::map<std::string, int>& m, const std::string& key) {
  // Looking up with find keeps a query from adding a zero entry, which operator[] would do.
  auto it = m.find(key);
  return it == m.end() ? 0 : it->second;
}

int SimulatedAdNetwork::loadRequests(const std::string& p) const { return countOf(loadRequests_, p); }
int SimulatedAdNetwork::showRequests(const std::string& p) const { return countOf(showRequests_, p); }
int SimulatedAdNetwork::shown(const std::string& p) const { return countOf(shown_, p); }

}  // namespace plat

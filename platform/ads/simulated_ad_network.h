#pragma once
// The advertisement network this build talks to: a stand-in that answers
// like a real one, with delays in real time (ads play at time scale 0 too),
// so that games and tests can see fill, failures and completions.
//
// Its behaviour comes from the settings (read at each request, so a script
// can change them on the way):
//   ads.network.supported    true   the device can show advertisements
//   ads.network.failInit     false  start-up fails
//   ads.network.fill         1      share of loads that get an advertisement (0..1)
//   ads.network.loadSeconds  0.5    until a load answers
//   ads.network.showSeconds  0      from show start to completion
//   ads.network.failShows    false  every show fails (VideoPlayerError)
//   ads.network.completion   "completed", "skipped" or "unknown"
//   ads.network.click        false  the viewer clicks each advertisement
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/core/ref.h"
#include "platform/engine/module.h"

namespace plat {

class SimulatedAdNetwork : public EngineModule {
 public:
  static SimulatedAdNetwork* of(Engine&);
  static SimulatedAdNetwork* current();  // of the running engine, or null

  bool supported() const;
  bool initialized() const { return initialized_; }
  void initialize(const std::string& gameId, bool testMode, AdInitListener* listener);
  void load(const std::string& placement, AdLoadListener* listener);
  void show(const std::string& placement, AdShowListener* listener);

  // What was asked and what was seen, for tests and scripts.
  int loadRequests(const std::string& placement) const;
  int showRequests(const std::string& placement) const;
  int shown(const std::string& placement) const;  // show starts
  bool isLoaded(const std::string& placement) const { return loaded_.count(placement) > 0; }
  bool isShowing() const { return !showing_.empty(); }

  void deliverServiceNotices(Engine&) override;

 private:
  // A listener held weakly when it is a scene object or a component.
  template <class L>
  struct Listener {
    L* target = nullptr;
    Ref<Handled> guard;
    bool guarded = false;
    explicit Listener(L* l);
    L* get() const { return guarded && !guard ? nullptr : target; }
  };
  struct Notice {
    double due;  // real seconds
    std::function<void()> deliver;
  };
  void post(float afterSeconds, std::function<void()> deliver);
  struct InitFailure {
    AdInitError error;
    std::string message;
  };
  void finishInit(const std::optional<InitFailure>& failure);
  void answerLoad(const std::string& placement);
  void startShow(const std::string& placement, Listener<AdShowListener> listener);
  double now() const;

  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<Listener<AdInitListener>> initListeners_;
  std::map<std::string, std::vector<Listener<AdLoadListener>>> loading_;  // loads on their way or waiting
  std::set<std::string> loaded_;
  std::string showing_;
  std::map<std::string, int> loadRequests_, showRequests_, shown_;
  std::deque<Notice> notices_;
  double clock_ = 0;  // real seconds, as of the last notice phase
};

}  // namespace plat

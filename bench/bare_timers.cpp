/*
 * Keeps suspended coroutines in a heap by due time; advance resumes those that are due, and one
 * that waits again returns through push.
 */
#include "bare_timers.h"

#include <algorithm>

namespace plat::bench {
namespace {
// Reversed on purpose: the standard heap keeps its largest entry in front, and here that must be
// the earliest.
struct Later {
  template <class E>
  bool operator()(const E& a, const E& b) const {
    return a.due > b.due;
  }
};
}  // namespace

BareTimers::~BareTimers() {
  for (auto h : owned_) h.destroy();
}

void BareTimers::push(double due, std::coroutine_handle<> h) {
  heap_.push_back({due, h});
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void BareTimers::advance(float seconds) {
  now_ += seconds;
  while (!heap_.empty() && heap_.front().due <= now_) {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    std::coroutine_handle<> h = heap_.back().handle;
    heap_.pop_back();
    h.resume();  // waits again later than now, so it is not popped twice
  }
}

BareTask bareWaitLoop(BareTimers& timers, double seconds, uint64_t& resumptions) {
  for (;;) {
    co_await timers.wait(seconds);
    ++resumptions;
  }
}

}  // namespace plat::bench

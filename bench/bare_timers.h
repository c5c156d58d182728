#pragma once
// The least a timed wait can cost, as the baseline for the engine's
// sequences: a bare coroutine type and a binary heap of suspended coroutines
// by due time. No owners, no stopping, no generations.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

namespace plat::bench {

struct BareTask {
  struct promise_type {
    BareTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_never initial_suspend() noexcept { return {}; }  // runs to its first wait
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

class BareTimers {
 public:
  explicit BareTimers(double now) : now_(now) {}
  ~BareTimers();
  BareTimers(const BareTimers&) = delete;
  BareTimers& operator=(const BareTimers&) = delete;

  struct Wait {
    BareTimers& timers;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { timers.push(timers.now_ + seconds, h); }
    void await_resume() const noexcept {}
  };
  Wait wait(double seconds) { return {*this, seconds}; }

  // Destroyed with the timers.
  void own(BareTask task) { owned_.push_back(task.handle); }
  // Moves the clock on and resumes every coroutine that is due.
  void advance(float seconds);

 private:
  struct Entry {
    double due;
    std::coroutine_handle<> handle;
  };
  void push(double due, std::coroutine_handle<> h);

  double now_;
  std::vector<Entry> heap_;
  std::vector<std::coroutine_handle<>> owned_;
};

// Loops forever: waits `seconds`, counts one resumption.
BareTask bareWaitLoop(BareTimers& timers, double seconds, uint64_t& resumptions);

}  // namespace plat::bench

#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   plat::Sequence Door::Open() {
//     anim.call(&Animator::setTrigger, "open");
//     co_await plat::seconds(2.0f);        // scaled time; 0 means the next frame
//     co_await plat::until([this] { return closed; });
//   }
//   startSequence(Open());
//
// A started sequence runs synchronously up to its first wait. Deactivating or
// removing its object stops it for good. Write sequences as member functions
// that take their arguments by value: the coroutine frame outlives references.
#include <coroutine>
#include <cstdint>

namespace plat {

class Component;

class Sequence {
 public:
  struct promise_type {
    uint32_t slot = UINT32_MAX;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  ~Sequence();

  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit Sequence(Handle h) : h_(h) {}
  Handle h_;
};

// Identifies one started sequence; stays valid (reading as not running) after
// the sequence ends.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(uint32_t slot, uint32_t generation) : slot_(slot), gen_(generation) {}
  bool running() const;
  void stop();
  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return gen_; }
  explicit operator bool() const { return running(); }

 private:
  uint32_t slot_ = UINT32_MAX;
  uint32_t gen_ = 0;
};

namespace detail {
// Registers the suspended sequence `slot` with the scheduler.
void waitScaled(uint32_t slot, double seconds);
void waitReal(uint32_t slot, double seconds);
void waitNextFrame(uint32_t slot);
void waitEndOfFrame(uint32_t slot);
void waitCondition(uint32_t slot, bool (*test)(void*), void* ctx);
}  // namespace detail

struct SecondsAwaiter {
  double seconds;
  bool real;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    if (real)
      detail::waitReal(h.promise().slot, seconds);
    else
      detail::waitScaled(h.promise().slot, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits N seconds of scaled time (paused at time scale 0); 0 or less waits
// for the next frame. Resumes on the first frame at or after the due time.
inline SecondsAwaiter seconds(float s) { return {s, false}; }
// Waits N seconds of unscaled (real) time.
inline SecondsAwaiter realSeconds(float s) { return {s, true}; }

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::waitNextFrame(h.promise().slot); }
  void await_resume() const noexcept {}
};
inline NextFrameAwaiter nextFrame() { return {}; }

struct EndOfFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::waitEndOfFrame(h.promise().slot); }
  void await_resume() const noexcept {}
};
// Resumes after all per-frame work of this frame.
inline EndOfFrameAwaiter endOfFrame() { return {}; }

template <class Pred, bool WantTrue>
struct ConditionAwaiter {
  Pred pred;
  static bool test(void* self) { return static_cast<bool>(static_cast<ConditionAwaiter*>(self)->pred()) == WantTrue; }
  bool await_ready() { return test(this); }
  void await_suspend(Sequence::Handle h) { detail::waitCondition(h.promise().slot, &test, this); }
  void await_resume() const noexcept {}
};

// Waits until the condition holds; tested now and then once per frame.
template <class Pred>
ConditionAwaiter<Pred, true> until(Pred p) {
  return {std::move(p)};
}
// Waits while the condition holds.
template <class Pred>
ConditionAwaiter<Pred, false> whileTrue(Pred p) {
  return {std::move(p)};
}

}  // namespace plat
